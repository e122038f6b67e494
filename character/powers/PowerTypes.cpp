#include "character/powers/PowerTypes.h"

#include "character/powers/BaseBuff.h"
#include "character/powers/Tweener.h"
#include "engine/scene/ComponentType.h"
#include "items/ItemsManager.h"
#include "items/SuperPowerItems.h"

namespace Game {

void RegisterPowerTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Tweener>();
    ComponentType::Register<BaseBuff>();
    ComponentType::Register<ItemsManager>();
    ComponentType::Register<GameItem>();
    ComponentType::Register<GameItemSkin>();
    ComponentType::Register<GameItemAbility>();
    ComponentType::Register<GameItemFly>();
    ComponentType::Register<GameItemRope>();
    ComponentType::Register<GameItemSuperKick>();
    ComponentType::Register<GameItemSuperLanding>();
    ComponentType::Register<GameItemWallClimb>();
}

} // namespace Game
