/*
 * Registers the controller and its climbing sensors itself and leaves the powers to
 * RegisterPowerTypes, so callers need only this one call.
 */
#include "character/animation/AnimationControllerTypes.h"

#include "character/animation/AnimationController.h"
#include "character/animation/ClimbingSensors.h"
#include "character/powers/PowerTypes.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterAnimationControllerTypes() {
    Engine::ComponentType::Register<AnimationController>();
    Engine::ComponentType::Register<ClimbingSensors>();
    RegisterPowerTypes();
}

} // namespace Game
