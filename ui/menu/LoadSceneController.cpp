/*
 * Runs the load as a routine that waits Delay seconds, then hands the scene name to the loader or,
 * without one, pauses the thread and loads directly.
 */
#include "ui/menu/LoadSceneController.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/runtime/Runtime.h"
#include "ui/menu/MApplication.h"

namespace Game {

void LoadSceneController::Load() {
    StartRoutine(DelayLoad());
}

Engine::Routine LoadSceneController::DelayLoad() {
    co_await Engine::WaitSeconds{Delay};
    const std::string scene(Constants::SceneName(SceneToLoad));
    if (AsyncSceneLoader* loader = Loader.get()) {
        loader->LoadScene(scene);
        co_return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kDirectLoadPauseMs));
    // Written before the load so the new scene can read it; None leaves an earlier request
    // standing.
    if (MenuState != Constants::MenuState::None) MApplication::MenuState = MenuState;
    Engine::Runtime::Current()->scenes().LoadScene(scene);
}

} // namespace Game
