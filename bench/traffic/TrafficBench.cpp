// One simulated frame (no rendering) of the Game scene at the highest quality level with the hero standing
// at his start and the city's traffic filled up to the quality's maxima: the population steps, every
// civilian driver, the cars' physics and the pedestrians walking the sidewalks. Beside it the same frame
// with twice the maxima, the baseline the cost per car and walker is judged by.
#include <benchmark/benchmark.h>

#include "bench/support/GameRuntime.h"
#include "core/quality/QualityManager.h"
#include "world/TrafficManager.h"

namespace {

void CityTraffic(benchmark::State& state, int factor) {
    Vantage::Bench::GameRuntime game("vantage-bench-traffic");
    Engine::Runtime& rt = game.rt();
    Game::QualityManager::SetQualityLevel(Game::QualityManager::UltraQualityLevelIndex);
    if (!rt.scenes().LoadSceneNow("Game")) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    // The quality settings apply their stored counts on the first frame; the bench's come after.
    rt.Step(1.f / 60.f);
    Game::TrafficManager& traffic = Game::TrafficManager::Instance();
    traffic.SeedRandom(19);
    traffic.MaxCountVehicles = Game::QualityManager::MaxCountVehicles * factor;
    traffic.MaxCountPedestrians = Game::QualityManager::MaxCountPedestrians * factor;
    // One car and one pedestrian appear per half second: a minute fills even twice the maxima.
    for (int i = 0; i < 60 * 60; ++i) rt.Step(1.f / 60.f);
    for (auto _ : state) rt.Step(1.f / 60.f);
    state.counters["cars"] = traffic.CurrentVehicleCount();
    state.counters["pedestrians"] = traffic.CurrentPedestrianCount();
}

void TrafficAtTheMaxima(benchmark::State& state) { CityTraffic(state, 1); }
void TrafficAtTwiceTheMaxima(benchmark::State& state) { CityTraffic(state, 2); }

BENCHMARK(TrafficAtTheMaxima)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(TrafficAtTwiceTheMaxima)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
