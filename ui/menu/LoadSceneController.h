#pragma once
// Loads a scene after a delay: through the loading screen when one is set, otherwise at once.
#include "core/startup/AsyncSceneLoader.h"
#include "core/startup/FrontEndLinks.h"
#include "core/utils/Constants.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class LoadSceneController : public DelayedSceneLoad {
    VANTAGE_COMPONENT("LoadSceneController")
public:
    // The direct load holds the main thread this long, as the menu's hand-over always has.
    static constexpr int kDirectLoadPauseMs = 500;

    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;
    Engine::Ref<AsyncSceneLoader> Loader;
    float Delay = 0.f;

    template <class B> static void Describe(B& t) {
        t.Field("SceneToLoad", &LoadSceneController::SceneToLoad);
        t.Field("MenuState", &LoadSceneController::MenuState);
        t.Field("Loader", &LoadSceneController::Loader);
        t.Field("Delay", &LoadSceneController::Delay);
        t.Operation("Load", &LoadSceneController::Load);
    }

    void Load() override;

private:
    Engine::Routine DelayLoad();
};

} // namespace Game
