/*
 * Ties the profile to the engine's callbacks: the first executor created loads it, physics steps
 * count down to background flushes, and pausing, losing focus or quitting writes everything at
 * once.
 */
#include "core/profile/BaseProfileExecutor.h"

#include "core/profile/BaseProfile.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"

namespace Game {

void BaseProfileExecutor::OnCreate() {
    if (awaken) return;
    BaseProfile::Load();
    awaken = true;
    loader_ = true;
    // Later executors return early and do not save at quit, so this one must outlive its scene.
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->scenes().KeepAcrossLoads(&gameObject());
}

void BaseProfileExecutor::OnPhysicsStep() {
    BaseProfile::FlushTick(Engine::Time::deltaTime());
}

void BaseProfileExecutor::OnApplicationPause(bool paused) {
    if (paused && loader_) BaseProfile::FlushEverything();
}

void BaseProfileExecutor::OnApplicationFocus(bool focused) {
    if (!focused && loader_) BaseProfile::FlushEverything();
}

void BaseProfileExecutor::OnApplicationQuit() {
    if (loader_) BaseProfile::FlushEverything();
}

} // namespace Game
