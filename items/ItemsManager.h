#pragma once
// The scene's item registry, as far as the loadout needs it: the item with an ID among the items under
// the registry's object.
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "items/GameItem.h"

namespace Game::Items {

class ItemsManager : public Engine::Component {
    VANTAGE_COMPONENT("ItemsManager")
public:
    ~ItemsManager() override;

    // The registered registry, else the scene's one; may be none.
    static ItemsManager* Instance();
    // None for an ID no item carries.
    GameItem* GetItem(int id) const;

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B&) {}

private:
    static inline ItemsManager* instance_ = nullptr;
};

} // namespace Game::Items
