// The sector grid and the stash under a city's load: 5,000 stashed objects spread over the default
// grid, the camera driving across it at 30 m/s; one frame step (with its physics steps) per iteration.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/sectors/SectorManager.h"
#include "core/sectors/StashManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

void BM_CameraAcrossStashedCity(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.scene();
    Engine::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    camera->transform().SetPosition({-450, 0, -450});
    scene.CreateObject("Sectors")->AddComponent<Game::SectorManager>();
    Engine::SceneObject* stashObject = scene.CreateObject("Stash");
    stashObject->SetActive(false);
    auto* stash = stashObject->AddComponent<Game::StashManager>();
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* o = scene.CreateObject("Prop");
        // A spread that fills every sector: a fixed stride over the grid's area.
        float x = std::fmod(static_cast<float>(i) * 37.3f, 990.f) - 495.f;
        float z = std::fmod(static_cast<float>(i) * 91.7f, 990.f) - 495.f;
        o->transform().SetPosition({x, 0, z});
        stash->ObjectsToManage.emplace_back(o);
    }
    stashObject->SetActive(true);
    const float frame = 1.f / 60.f;
    runtime.Step(frame);

    // A lap around the grid's inner ring: sector changes along both axes, look-ahead on.
    float t = 0.f;
    long changes = 0;
    int lastSector = Game::SectorManager::Instance().ViewerSector();
    for (auto _ : state) {
        t += frame;
        float a = t * 30.f / 400.f;
        camera->transform().SetPosition({400.f * std::cos(a), 0, 400.f * std::sin(a)});
        runtime.Step(frame);
        int s = Game::SectorManager::Instance().ViewerSector();
        if (s != lastSector) ++changes;
        lastSector = s;
    }
    state.counters["sector_changes"] = static_cast<double>(changes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CameraAcrossStashedCity)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same scene's sector changes alone: a teleport into a new sector and the check, back and forth.
void BM_SectorChangeWithStash(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.scene();
    Engine::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    auto* sectors = scene.CreateObject("Sectors")->AddComponent<Game::SectorManager>();
    Engine::SceneObject* stashObject = scene.CreateObject("Stash");
    stashObject->SetActive(false);
    auto* stash = stashObject->AddComponent<Game::StashManager>();
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* o = scene.CreateObject("Prop");
        o->transform().SetPosition({std::fmod(static_cast<float>(i) * 37.3f, 990.f) - 495.f, 0,
                                    std::fmod(static_cast<float>(i) * 91.7f, 990.f) - 495.f});
        stash->ObjectsToManage.emplace_back(o);
    }
    stashObject->SetActive(true);
    runtime.Step(1.f / 60.f);
    bool east = false;
    for (auto _ : state) {
        east = !east;
        camera->transform().SetPosition({east ? 50.f : -50.f, 0, 50});
        sectors->SectorStatusUpdate();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SectorChangeWithStash)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
