#include "engine/animation/HookProbe.h"

#include "engine/scene/Component.h"

namespace Engine {

// The registration notes at compile time which hooks a type overrides (HookMaskOf), which every compiler
// can do; reading the final overrider out of a bound member pointer was a g++ extension.
bool OverridesAnimatorMove(Component& c) { return (c.hooks() & kHookAnimatorMove) != 0; }

bool OverridesAnimatorIK(Component& c) { return (c.hooks() & kHookAnimatorIK) != 0; }

} // namespace Engine
