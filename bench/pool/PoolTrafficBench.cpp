// Pool traffic: taking 10,000 pooled objects out and giving all of them back.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

class Initable : public Engine::Component, public Game::IInitable {
    VANTAGE_COMPONENT("BenchInitable")
public:
    int uses = 0;
    void Init() override { ++uses; }
    void DeInit() override {}
};

void BM_TakeAndReturn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    auto* pool = runtime.scene().CreateObject("Pools")->AddComponent<Game::PoolManager>();
    Engine::SceneObject* prefab = runtime.templates().Add(
        "bench/Pedestrian", [](Engine::SceneObject& root) { root.AddComponent<Initable>(); });
    Game::PoolManager::PoolConfig config;
    config.Prefab = prefab;
    config.InitialCount = count;
    config.MaximumCount = count; // the default limit of 100 would stop the takes
    pool->InitCustomConfig(config);
    std::vector<Engine::SceneObject*> taken(static_cast<size_t>(count));

    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            taken[static_cast<size_t>(i)] = pool->GetFromPoolNotInitable(
                "Pedestrian", Engine::Vector3(1, 0, 2), Engine::Quaternion(1, 0, 0, 0));
        // Given back newest first, as a burst of despawns usually is.
        for (int i = count; i-- > 0;)
            pool->ReturnToPool(taken[static_cast<size_t>(i)]);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TakeAndReturn)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
