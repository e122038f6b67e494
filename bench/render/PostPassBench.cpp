// One frame of the game scene drawn headless at 1280 x 720 at the quality it starts with, plain and with the
// cross-hatch filter on the main camera (the off-screen picture and the full-screen pass). The filtered
// run also reports its time as a fraction of the plain one's from the same process ("of_plain").
#include <benchmark/benchmark.h>

#include "bench/render/HeadlessGameScene.h"
#include "combat/effects/PostEffectDrawingCrosshatch.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

double gPlainMilliseconds = 0.0;

void GameSceneFrame(benchmark::State& state, bool crosshatch) {
    Vantage::Bench::HeadlessGameScene game("vantage-bench-post-pass");
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    Engine::Camera* camera = Engine::Camera::main();
    auto* filter =
        camera ? camera->gameObject().GetComponent<Game::PostEffect::PostEffectDrawingCrosshatch>() : nullptr;
    if (!filter) {
        state.SkipWithError("the main camera has no cross-hatch filter");
        return;
    }
    filter->SetEnabled(crosshatch);
    game.Step(10);
    auto& rs = game.runtime().scene().System<Engine::RenderSystem>();
    rs.Render();
    glFinish();
    if (rs.stats().filteredCameras != (crosshatch ? 1 : 0)) {
        state.SkipWithError("the filter did not take the expected part in the frame");
        return;
    }
    const double ms = game.TimeFrames(state);
    state.counters["quality"] = Engine::QualitySettings::QualityLevel();
    state.counters["filtered_cameras"] = rs.stats().filteredCameras;
    state.counters["drawn"] = rs.stats().renderersDrawn;
    if (!crosshatch)
        gPlainMilliseconds = ms;
    else if (gPlainMilliseconds > 0.0)
        state.counters["of_plain"] = ms / gPlainMilliseconds;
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
