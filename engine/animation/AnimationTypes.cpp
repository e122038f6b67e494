/*
 * Hands the Animator class to the component type registry in one call.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

void RegisterAnimationTypes() {
    ComponentType::Register<Animator>();
}

} // namespace Engine
