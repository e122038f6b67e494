// One frame of the game scene drawn headless at 1280 x 720 at the quality it starts with, plain and with the
// cross-hatch filter on the main camera (the off-screen picture and the full-screen pass). The filtered
// run also reports its time as a fraction of the plain one's from the same process ("of_plain").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/ProjectSettings.h"
#include "combat/effects/PostEffectDrawingCrosshatch.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

double gPlainMilliseconds = 0.0;

void GameSceneFrame(benchmark::State& state, bool crosshatch) {
    Engine::Log::SetConsoleEnabled(false);
    const auto profile = std::filesystem::temp_directory_path() / "vantage-bench-post-pass";
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    Engine::Paths::SetProfileFolder(profile);
    {
        auto display = Engine::Display::Create({1280, 720, true, "bench", false});
        if (!display) {
            state.SkipWithError("no headless GL context");
            return;
        }
        Engine::Runtime rt;
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings();
        if (!rt.scenes().LoadSceneNow("Game")) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        Engine::Camera* camera = Engine::Camera::main();
        auto* filter =
            camera ? camera->gameObject().GetComponent<Game::PostEffect::PostEffectDrawingCrosshatch>()
                   : nullptr;
        if (!filter) {
            state.SkipWithError("the main camera has no cross-hatch filter");
            return;
        }
        filter->SetEnabled(crosshatch);
        for (int i = 0; i < 10; ++i)
            rt.Step(1.f / 60.f);
        auto& rs = rt.scene().System<Engine::RenderSystem>();
        rs.Render();
        glFinish();
        if (rs.stats().filteredCameras != (crosshatch ? 1 : 0)) {
            state.SkipWithError("the filter did not take the expected part in the frame");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            rs.Render();
            display->Present();
            glFinish(); // count the rasterising, not just the submission
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["quality"] = Engine::QualitySettings::QualityLevel();
        state.counters["filtered_cameras"] = rs.stats().filteredCameras;
        state.counters["drawn"] = rs.stats().renderersDrawn;
        if (!crosshatch)
            gPlainMilliseconds = ms;
        else if (gPlainMilliseconds > 0.0)
            state.counters["of_plain"] = ms / gPlainMilliseconds;
    }
    Engine::QualitySettings::Reset();
    Engine::Paths::SetProfileFolder({});
    std::filesystem::remove_all(profile);
}

void BM_PostPassGameScenePlain(benchmark::State& state) {
    GameSceneFrame(state, false);
}
void BM_PostPassGameSceneCrosshatch(benchmark::State& state) {
    GameSceneFrame(state, true);
}
// Plain first: the filtered run divides by its time.
BENCHMARK(BM_PostPassGameScenePlain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_PostPassGameSceneCrosshatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace
