/*
 * Loads a scene in the background while a bar and a percentage label advance in stages. LoadScene
 * picks one of two routines, or a direct load, from the active scene and the target. Both routines
 * hold back activation, wait until the load reaches the held progress, count from 90 to 100 on a
 * timer and only then let the new scene take over. The last stretch of the bar is therefore paced
 * by waits, not by loading.
 */
#include "core/startup/AsyncSceneLoader.h"

#include "core/startup/PercentText.h"
#include "core/startup/ProgressBarFill.h"
#include "core/utils/Constants.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace Game {
namespace {

// Needs a current runtime; the pointer is used without a check.
Engine::SceneManager& Scenes() {
    return Engine::Runtime::Current()->scenes();
}

constexpr std::string_view kMenu = Constants::SceneName(Constants::Scenes::Menu);
constexpr std::string_view kDetecting = Constants::SceneName(Constants::Scenes::PerformanceDetecting);

// A load that failed (the engine logged why) never reaches the held progress; stop waiting for it.
bool StillLoading(const Engine::SceneLoadOperation& op) {
    return !op.failed() && op.progress() < AsyncSceneLoader::kHeldProgress;
}

} // namespace

void AsyncSceneLoader::OnCreate() {
    MakeFill(progressSlider.get());
}

void AsyncSceneLoader::LoadScene(const std::string& scene) {
    // The active scene decides first: leaving the detection scene continues its bar whatever the
    // target is.
    const std::string& active = Scenes().activeSceneName();
    if (active == kDetecting) {
        StartRoutine(ContinueDetectionBar(scene));
    } else if (active == kMenu && scene == kDetecting) {
        // The detection scene is its own progress display.
        Scenes().LoadScene(scene);
    } else {
        StartRoutine(ShowLoadProgress(scene));
    }
}

// The bar and the label are each optional, so a screen with only one of them still works.
void AsyncSceneLoader::Show(float fill, const std::string& text) {
    if (Engine::Image* bar = progressSlider.get()) bar->fillAmount = fill;
    if (Engine::Text* label = progressText.get()) label->text = text;
}

void AsyncSceneLoader::ShowScreen() {
    if (Engine::SceneObject* screen = loadingScreen.get()) screen->SetActive(true);
}

// The scene name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Engine::Routine AsyncSceneLoader::ContinueDetectionBar(std::string scene) {
    ShowScreen();
    Engine::Log::Info("继续加载进度");
    Show(0.76f, PercentText::Whole(76));
    co_await Engine::WaitSeconds{0.05f};
    auto op = Scenes().LoadSceneAsync(scene);
    // With activation held back, progress stops at kHeldProgress, which is why the loop below
    // waits for that value and not for 1.
    op->allowSceneActivation = false;
    while (StillLoading(*op))
        co_await Engine::NextFrame{};
    // After a failed load neither the count-up nor the activation runs.
    if (op->failed()) co_return;
    co_await Engine::WaitSeconds{0.05f};
    Engine::Log::Info("主界面加载完成");
    // Eleven steps of 0.1 s, so the count-up takes about 1.1 s even if the scene was ready at
    // once.
    for (int i = 90; i <= 100; ++i) {
        Show(static_cast<float>(i) / 100.f, PercentText::Whole(i));
        co_await Engine::WaitSeconds{0.1f};
    }
    co_await Engine::WaitSeconds{0.1f};
    op->allowSceneActivation = true;
}

Engine::Routine AsyncSceneLoader::ShowLoadProgress(std::string scene) {
    ShowScreen();
    Engine::Log::Info("显示加载进度");
    Show(0.19f, PercentText::Whole(19));
    co_await Engine::WaitSeconds{0.1f};
    auto op = Scenes().LoadSceneAsync(scene);
    op->allowSceneActivation = false;
    while (StillLoading(*op)) {
        // Shows what was seen the frame before, from the first value past the starting 19%.
        if (progress > 0.2f) Show(progress, PercentText::General(progress * 100.f));
        progress = op->progress();
        // Gives the frame back on each pass; without it the loop would block the engine and the
        // progress could not be drawn.
        co_await Engine::NextFrame{};
    }
    if (op->failed()) co_return;
    co_await Engine::WaitSeconds{0.1f};
    // The same eleven steps at 0.2 s each, about 2.2 s in all.
    for (int i = 90; i <= 100; ++i) {
        Show(static_cast<float>(i) / 100.f, PercentText::Whole(i));
        co_await Engine::WaitSeconds{0.2f};
    }
    co_await Engine::WaitSeconds{0.1f};
    op->allowSceneActivation = true;
    co_await Engine::WaitSeconds{0.1f};
}

} // namespace Game
