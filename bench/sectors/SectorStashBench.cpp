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

struct StashedCity {
    Engine::SceneObject* camera = nullptr;
    Game::SectorManager* sectors = nullptr;
};

// The main camera at cameraAt, the default sector grid and count props handed to the stash, then one frame
// so the stash has filed them.
StashedCity BuildStashedCity(Engine::Runtime& runtime, int count, const Engine::Vector3& cameraAt) {
    Engine::Scene& scene = runtime.scene();
    StashedCity city;
    city.camera = scene.CreateObject("Main Camera");
    city.camera->SetTag("MainCamera");
    city.camera->AddComponent<Engine::Camera>();
    city.camera->transform().SetPosition(cameraAt);
    city.sectors = scene.CreateObject("Sectors")->AddComponent<Game::SectorManager>();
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
    runtime.Step(1.f / 60.f);
    return city;
}

void BM_CameraAcrossStashedCity(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    const StashedCity city = BuildStashedCity(runtime, static_cast<int>(state.range(0)), {-450, 0, -450});
    Engine::SceneObject* camera = city.camera;
    const float frame = 1.f / 60.f;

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
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    const StashedCity city = BuildStashedCity(runtime, static_cast<int>(state.range(0)), {0, 0, 0});
    Engine::SceneObject* camera = city.camera;
    Game::SectorManager* sectors = city.sectors;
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
