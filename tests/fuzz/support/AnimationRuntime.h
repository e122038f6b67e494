#pragma once
// For the targets that play what they read on an animator.
#include "engine/animation/AnimationTypes.h"
#include "engine/runtime/Runtime.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace Fuzz {

// One runtime for the process, made once after Setup with the animation types registered; each input
// clears the scene it used.
inline Engine::Runtime& AnimationRuntime() {
    static Engine::Runtime* runtime = [] {
        Setup();
        Engine::RegisterAnimationTypes();
        return new Engine::Runtime(); // lives for the process
    }();
    return *runtime;
}

} // namespace Fuzz
