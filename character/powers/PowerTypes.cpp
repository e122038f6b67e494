/*
 * Passes the power, rope, limb and item types to the engine's registries in one call. Each type is
 * named as a template argument, so adding one takes both its header above and its own line here.
 */
#include "character/powers/PowerTypes.h"

#include "character/ik/IKPointOnGun.h"
#include "character/ik/MyCustomIK.h"
#include "character/ik/PlaySoundTypeOnAnimation.h"
#include "character/ik/PreviewHandTarget.h"
#include "character/ik/RealFixedJoint.h"
#include "character/ik/ShootinIKHandler.h"
#include "character/powers/BaseBuff.h"
#include "character/powers/Rope.h"
#include "character/powers/Tweener.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/ComponentType.h"
#include "items/ItemsManager.h"
#include "items/SuperPowerItems.h"
#include "shop/PreviewIKHandler.h"
#include "world/PseudoDynamicObject.h"

namespace Game {

void RegisterPowerTypes() {
    using Engine::ComponentType;
    ComponentType::Register<Tweener>();
    ComponentType::Register<RopeNamespace::Rope>();
    ComponentType::Register<GlobalComponent::PseudoDynamicObject>();
    ComponentType::Register<ShootinIKHandler>();
    ComponentType::Register<IKPointOnGun>();
    ComponentType::Register<PreviewIKHandler>();
    ComponentType::Register<PreviewHandTarget>();
    ComponentType::Register<MyCustomIK>();
    ComponentType::Register<RealFixedJoint>();
    // Goes to the state behaviour registry instead of the component one, with its name passed
    // explicitly.
    Engine::StateBehaviourRegistry::Register<PlaySoundTypeOnAnimation>(PlaySoundTypeOnAnimation::TypeName);
    // The stack hooks of BaseBuff are empty rather than pure virtual, so it can stand as a
    // component of its own: it then just plays its visual effect for its duration.
    ComponentType::Register<BaseBuff>();
    ComponentType::Register<Items::ItemsManager>();
    ComponentType::Register<Items::GameItem>();
    ComponentType::Register<Items::GameItemSkin>();
    ComponentType::Register<Items::GameItemAbility>();
    ComponentType::Register<GameItemFly>();
    ComponentType::Register<GameItemRope>();
    ComponentType::Register<GameItemSuperKick>();
    ComponentType::Register<GameItemSuperLanding>();
    ComponentType::Register<GameItemWallClimb>();
}

} // namespace Game
