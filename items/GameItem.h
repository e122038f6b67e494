#pragma once
// The items of the shop and the inventory. For now only what the super-power slots ask of an item:
// its identity, and for abilities which slots they take, what they bring along and the switch of
// their power; the rest of the item model comes with the shop work.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class GameItem : public Engine::Component {
    VANTAGE_COMPONENT("GameItem")
public:
    int32_t ID = 0;

    template <class B> static void Describe(B& t) { DescribeItem(t); }
    template <class B> static void DescribeItem(B& t) { t.Field("ID", &GameItem::ID); }
};

// Clothes and accessories; an ability may bring some along.
class GameItemSkin : public GameItem {
    VANTAGE_COMPONENT("GameItemSkin")
public:
    template <class B> static void Describe(B& t) { DescribeItem(t); }
};

// A super-power: active ones go into the three active slots, passive ones into the five passive slots.
class GameItemAbility : public GameItem {
    VANTAGE_COMPONENT("GameItemAbility")
public:
    bool IsActive = true;
    std::vector<Engine::Ref<GameItemSkin>> RelatedSkins;

    // Switch the power on the hero on and off.
    virtual void Enable() {}
    virtual void Disable() {}

    template <class B> static void Describe(B& t) { DescribeAbility(t); }
    template <class B> static void DescribeAbility(B& t) {
        DescribeItem(t);
        t.Field("IsActive", &GameItemAbility::IsActive);
        t.Field("RelatedSkins", &GameItemAbility::RelatedSkins);
    }
};

} // namespace Game
