/*
 * Brings up the game scene on a headless GL context and times the drawing of it. The constructor
 * prepares the profile folder, display and runtime in that order, and stops early with an error
 * when there is no context. The runtime is then still null, so callers check error() before using
 * it. Step advances the game, while TimeFrames draws without stepping it.
 */
#include "bench/render/HeadlessGameScene.h"

#include <algorithm>
#include <chrono>

#include "app/ProjectSettings.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"

namespace Vantage::Bench {

HeadlessGameScene::HeadlessGameScene(const std::string& profileName) {
    Engine::Log::SetConsoleEnabled(false);
    profile_ = std::filesystem::temp_directory_path() / profileName;
    // Leftovers of an earlier run go first, so the settings load against an empty profile.
    std::filesystem::remove_all(profile_);
    std::filesystem::create_directories(profile_);
    Engine::Paths::SetProfileFolder(profile_);
    display_ = Engine::Display::Create({1280, 720, true, "bench", false});
    if (!display_) {
        error_ = "no headless GL context";
        return;
    }
    runtime_ = std::make_unique<Engine::Runtime>();
    Vantage::RegisterAllTypes();
    Vantage::LoadProjectSettings();
    if (!runtime_->scenes().LoadSceneNow("Game")) error_ = "the game scene did not load";
}

HeadlessGameScene::~HeadlessGameScene() {
    // The scene's GL objects go before the context they live in.
    runtime_.reset();
    display_.reset();
    Engine::QualitySettings::Reset();
    Engine::Paths::SetProfileFolder({});
    std::filesystem::remove_all(profile_);
}

void HeadlessGameScene::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        runtime_->Step(1.f / 60.f);
}

double HeadlessGameScene::TimeFrames(benchmark::State& state) {
    auto& rs = runtime_->scene().System<Engine::RenderSystem>();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rs.Render();
        display_->Present();
        glFinish(); // count the rasterising, not just the submission
    }
    // The lower bound of 1 keeps the division defined when no iteration ran.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

} // namespace Vantage::Bench
