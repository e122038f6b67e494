// One frame of the game scene with NPCs: two armed groups, gang members and police officers, fighting
// each other across the avenue with their smart controllers (brain, sight, locomotion, weapons), and
// pedestrians strolling the sidewalks around them: physics, the NPCs' steps, animation and the camera.
// The argument scales the crowd: 1 is 40 fighters and 80 pedestrians, 2 twice that. Both run the same
// ten seconds of the fight, so the two times cover the same part of it (a longer run of the small crowd
// would time more of its quieter end); the larger run reports its time as a multiple of the smaller's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/GameRuntime.h"
#include "core/pool/PoolManager.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/smart/SmartHumanoidController.h"
#include "world/TrafficManager.h"

namespace {

using Engine::Vector3;

constexpr int kFightersPerGroup = 20;
constexpr int kPedestrians = 80;
constexpr int kFrames = 600;
double gScaleOneMilliseconds = 0.0;

void Crowd(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Vantage::Bench::GameRuntime game("vantage-bench-npc");
    Engine::Runtime& rt = game.rt();
    if (!rt.scenes().LoadSceneNow("Game")) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    Game::PoolManager& pool = Game::PoolManager::Instance();
    Game::TrafficManager& traffic = Game::TrafficManager::Instance();
    // Enough room in the pools for the crowd, its controllers and weapon cases.
    traffic.MaxCountSmartControllers = 1000;
    traffic.SmartSwitchingPerFrame = 1000;
    auto room = [&](const char* name) {
        Game::PoolManager::PoolConfig config;
        config.Prefab = rt.templates().Load(name);
        config.InitialCount = 0;
        config.MaximumCount = 1000;
        pool.InitCustomConfig(config);
    };
    for (const char* name : {"npc/GangPistol", "npc/Police", "npc/Pedestrian", "npc/controllers/SmartController",
                             "npc/controllers/SimpleController", "npc/controllers/PedestrianController",
                             "npc/controllers/WaitingController", "npc/controllers/RunnerController",
                             "npc/weapons/PistolCase", "npc/weapons/EmptyCase"})
        room(name);

    std::vector<Game::BaseNPC*> gang, police;
    const int fighters = kFightersPerGroup * scale;
    for (int i = 0; i < fighters; ++i) {
        const float x = -6.f + static_cast<float>(i % 5) * 3.f;
        const float row = static_cast<float>(i / 5) * 3.f;
        gang.push_back(pool.GetFromPool(*rt.templates().Load("npc/GangPistol"), Vector3(x, 0.05f, 30.f + row),
                                        Engine::Math::Euler(0, 180, 0))->GetComponent<Game::BaseNPC>());
        police.push_back(pool.GetFromPool(*rt.templates().Load("npc/Police"), Vector3(x, 0.05f, 60.f + row),
                                          Engine::Math::Identity())->GetComponent<Game::BaseNPC>());
    }
    // Each fighter takes one of the other group as its enemy.
    for (int i = 0; i < fighters; ++i) {
        for (auto [npc, foe] : {std::pair{gang[i], police[i]}, std::pair{police[i], gang[i]}}) {
            auto* smart = dynamic_cast<Game::SmartHumanoidController*>(
                npc->ChangeController(Game::NPCControllerType::Smart));
            if (smart) smart->AddPersonalTarget(foe->StatusNpc.get());
        }
    }
    const auto& sidewalks = traffic.listPointsSidewalk();
    for (int i = 0; i < kPedestrians * scale && !sidewalks.empty(); ++i) {
        const Game::Traffic::RoadPoint* point = sidewalks[static_cast<size_t>(i * 7) % sidewalks.size()];
        pool.GetFromPool(*rt.templates().Load("npc/Pedestrian"), point->Point, Engine::Math::Identity());
    }
    for (int i = 0; i < 60; ++i) rt.Step(1.f / 60.f);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) rt.Step(1.f / 60.f);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (scale == 1)
        gScaleOneMilliseconds = ms;
    else if (gScaleOneMilliseconds > 0.0)
        state.counters["of_scale_1"] = ms / gScaleOneMilliseconds;
    int fighting = 0;
    for (Game::BaseNPC* npc : gang)
        fighting += npc->CurrentControllerType() == Game::NPCControllerType::Smart ? 1 : 0;
    state.counters["fighters"] = 2 * fighters;
    state.counters["pedestrians"] = kPedestrians * scale;
    state.counters["sidewalk_points"] = static_cast<double>(sidewalks.size());
    state.counters["gang_still_fighting"] = fighting;
}
BENCHMARK(Crowd)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

} // namespace
