#pragma once
// The loading screen: loads the next scene in the background and shows staged progress.
#include <string>

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class AsyncSceneLoader : public Engine::Component {
    VANTAGE_COMPONENT("AsyncSceneLoader")
public:
    static constexpr float kHeldProgress = 0.9f;

    // The last background-load progress seen, 0 to 1.
    float progress = 0.f;
    Engine::Ref<Engine::Image> progressSlider;
    Engine::Ref<Engine::Text> progressText;
    // Shown when a background load begins (the bar and text live under it); none shows nothing extra.
    Engine::Ref<Engine::SceneObject> loadingScreen;

    template <class B> static void Describe(B& t) {
        t.Field("progress", &AsyncSceneLoader::progress);
        t.Field("progressSlider", &AsyncSceneLoader::progressSlider);
        t.Field("progressText", &AsyncSceneLoader::progressText);
        t.Field("loadingScreen", &AsyncSceneLoader::loadingScreen);
        t.Operation("LoadScene", &AsyncSceneLoader::LoadScene);
    }

    void OnCreate() override;
    void LoadScene(const std::string& scene);

private:
    // Continues the detection scene's bar, then counts up quickly.
    Engine::Routine ContinueDetectionBar(std::string scene);
    // Follows the background load, then counts up slowly.
    Engine::Routine ShowLoadProgress(std::string scene);
    void Show(float fill, const std::string& text);
    void ShowScreen();
};

} // namespace Game
