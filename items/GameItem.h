#pragma once
// The items the shop sells and the game hands out, as far as they are used so far: an identity, prices and
// stack, the weapon template of a weapon item, the kind of an ammunition item, and for super-powers which
// slots they take, what they bring along and the switch of their power.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/WeaponTypes.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Items {

struct ShopVariables {
    // Money, or gems when gemPrice is set.
    int price = 0;
    bool gemPrice = false;
    // Units one purchase or pickup gives.
    int PerStackAmount = 1;
    template <class B> static void Describe(B& t) {
        t.Field("price", &ShopVariables::price);
        t.Field("gemPrice", &ShopVariables::gemPrice);
        t.Field("PerStackAmount", &ShopVariables::PerStackAmount);
    }
};

class GameItem : public Engine::Component {
    VANTAGE_COMPONENT("GameItem")
public:
    int32_t ID = 0;
    std::string Name;
    Items::ShopVariables ShopVariables;

    template <class B> static void Describe(B& t) { DescribeItem(t); }
    template <class B> static void DescribeItem(B& t) {
        t.Field("ID", &GameItem::ID);
        t.Field("Name", &GameItem::Name);
        t.Field("ShopVariables", &GameItem::ShopVariables);
    }
};

class GameItemWeapon : public GameItem {
    VANTAGE_COMPONENT("GameItemWeapon")
public:
    // The weapon template (an object with a Weapon component).
    Engine::Ref<Engine::SceneObject> Weapon;

    template <class B> static void Describe(B& t) {
        DescribeItem(t);
        t.Field("Weapon", &GameItemWeapon::Weapon);
    }
};

// Its initialisation gives the ammunition manager a container of its kind when none was authored.
class GameItemAmmo : public GameItem {
    VANTAGE_COMPONENT("GameItemAmmo")
public:
    Weapons::AmmoTypes AmmoType = Weapons::AmmoTypes::None;

    void OnCreate() override;

    template <class B> static void Describe(B& t) {
        DescribeItem(t);
        t.Field("AmmoType", &GameItemAmmo::AmmoType);
    }
};

// An item that unlocks something (a weapon slot) once bought.
class GameItemSlotUnlock : public GameItem {
    VANTAGE_COMPONENT("GameItemSlotUnlock")
public:
    template <class B> static void Describe(B& t) { DescribeItem(t); }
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

} // namespace Game::Items
