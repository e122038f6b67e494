/*
 * Registers four item classes and the item registry as component types, which must happen before
 * scene data naming them is loaded.
 */
#include "items/ItemTypes.h"

#include "engine/scene/ComponentType.h"
#include "items/GameItem.h"
#include "items/ItemsManager.h"

namespace Game {

void RegisterItemTypes() {
    using namespace Items;
    Engine::ComponentType::Register<GameItem>();
    Engine::ComponentType::Register<GameItemWeapon>();
    Engine::ComponentType::Register<GameItemAmmo>();
    Engine::ComponentType::Register<GameItemSlotUnlock>();
    Engine::ComponentType::Register<ItemsManager>();
}

} // namespace Game
