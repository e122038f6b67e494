// One frame of the crowd: 100 agents criss-crossing a city block between its buildings.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace {

using Engine::Vector3;

// 200 m square of streets with a 4 x 4 grid of 30 m buildings.
Engine::NavTriangles CityBlock() {
    Engine::NavTriangles t;
    // The ground box is 1 m thick and centred at -0.5, which puts the walking surface at y = 0.
    t.AppendBox({0, -0.5f, 0}, {200, 1, 200}, Engine::Math::Identity());
    // Building centres fall at -75, -25, 25 and 75 on both axes. With 30 m sides that leaves 20 m
    // streets between them and a 10 m strip along the outer edge.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            t.AppendBox({-75.f + 50.f * static_cast<float>(i), 10, -75.f + 50.f * static_cast<float>(j)},
                        {30, 20, 30}, Engine::Math::Identity());
    return t;
}

// Street points: the lines between the buildings.
Vector3 StreetPoint(std::mt19937& rng) {
    std::uniform_int_distribution<int> line(0, 4);
    std::uniform_real_distribution<float> along(-95.f, 95.f);
    const float across = -100.f + 50.f * static_cast<float>(line(rng));
    const float a = std::clamp(across, -95.f, 95.f);
    // A coin flip decides whether the street runs along z or along x.
    return rng() % 2 ? Vector3(a, 0, along(rng)) : Vector3(along(rng), 0, a);
}

void BM_Crowd100(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Clock clock;
    Engine::Time::SetCurrent(&clock);
    {
        Engine::Scene scene(clock);
        auto& nav = scene.System<Engine::NavigationSystem>();
        Engine::NavBuildSettings settings;
        settings.cellSize = 0.3f;
        settings.cellHeight = 0.2f;
        if (!nav.Bake(settings, CityBlock())) {
            state.SkipWithError("bake failed");
            return;
        }
        // The fixed seed gives the same starts and first goals on every run, so timings can be
        // compared.
        std::mt19937 rng(7);
        std::vector<Engine::NavMeshAgent*> agents;
        for (int i = 0; i < 100; ++i) {
            Engine::SceneObject* o = scene.CreateObject("pedestrian");
            o->transform().SetPosition(StreetPoint(rng));
            agents.push_back(o->AddComponent<Engine::NavMeshAgent>());
            agents.back()->SetDestination(StreetPoint(rng));
        }
        const float dt = 1.f / 60.f;
        // Warm-up and timed loop share this step; the clock's frame must be open while its
        // deltaTime is read.
        const auto frame = [&] {
            clock.BeginFrame(dt);
            nav.FrameUpdate(clock.deltaTime());
            clock.EndFrame();
        };
        // Two simulated seconds, untimed, so the burst of first path requests is not measured.
        for (int i = 0; i < 120; ++i)
            frame(); // paths planned, crowd under way
        int k = 0;
        for (auto _ : state) {
            frame();
            // Keep them walking: a new goal for one agent per frame, as gameplay would.
            Engine::NavMeshAgent* a = agents[static_cast<size_t>(k++ % 100)];
            // An agent's turn comes every 100 frames, about 1.7 simulated seconds. It gets a new
            // goal only if no path is pending and less than 2 m remain, so an unfinished walk is
            // not cut short.
            if (!a->pathPending() && a->remainingDistance() < 2.f) a->SetDestination(StreetPoint(rng));
        }
        // One item is one agent advanced by one frame.
        state.SetItemsProcessed(state.iterations() * 100);
        int walking = 0;
        // Counts agents on the mesh moving faster than 0.5 m/s at the end; a low figure means the
        // timing covered a largely standing crowd.
        for (const Engine::NavMeshAgent* a : agents)
            walking += a->isOnNavMesh() && Engine::Math::Magnitude(a->velocity()) > 0.5f;
        state.counters["walking"] = walking;
    }
    Engine::Time::SetCurrent(nullptr);
}
BENCHMARK(BM_Crowd100)->Unit(benchmark::kMicrosecond);

} // namespace
