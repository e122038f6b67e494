/*
 * Logs the active scene's name when the component is created; without a current runtime it logs
 * nothing.
 */
#include "core/startup/SceneAnnouncer.h"

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace Game {

void SceneAnnouncer::OnCreate() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        Engine::Log::Info("Scene loaded: " + runtime->scenes().activeSceneName());
}

} // namespace Game
