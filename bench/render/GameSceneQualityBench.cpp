// One frame of the game scene drawn headless at 1280 x 720 with 2,000 shadow-casting boxes and 64 point
// lights added along the avenue, at the game's top quality level and at its lowest. The lowest run also
// reports its time as a fraction of the top one's from the same process ("of_top").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/render/HeadlessGameScene.h"
#include "core/quality/QualityManager.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"

namespace {

using Engine::Vector3;

constexpr int kBoxes = 2000;
constexpr int kLights = 64;
double gTopMilliseconds = 0.0;

// Forty rows of fifty boxes across the avenue ahead of the hero, in ten materials; lamps among them.
void Populate(Engine::Scene& scene) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (int i = 0; i < 10; ++i) {
        auto m = std::make_shared<Engine::Material>("Lit");
        m->color =
            Engine::Color(0.3f + 0.06f * static_cast<float>(i), 0.55f, 0.9f - 0.05f * static_cast<float>(i));
        materials.push_back(std::move(m));
    }
    for (int i = 0; i < kBoxes; ++i) {
        Engine::SceneObject* o = scene.CreateObject("BenchBox");
        const float x = static_cast<float>(i % 50) * 1.6f - 40.f, z = 6.f + static_cast<float>(i / 50) * 2.5f;
        const float h = 0.4f + static_cast<float>(i % 5) * 0.3f;
        o->transform().SetPosition({x, h * 0.5f, z});
        o->transform().SetLocalScale({0.8f, h, 0.8f});
        auto* r = o->AddComponent<Engine::MeshRenderer>();
        r->SetPrimitive(Engine::PrimitiveType::Box);
        r->sharedMaterial = materials[static_cast<size_t>(i % 10)];
    }
    const Engine::Color colours[] = {{1, 0.8f, 0.5f}, {0.5f, 0.7f, 1}, {1, 0.3f, 0.2f}, {0.4f, 1, 0.5f}};
    for (int i = 0; i < kLights; ++i) {
        Engine::SceneObject* o = scene.CreateObject("BenchLamp");
        o->transform().SetPosition(
            {static_cast<float>(i % 8) * 10.f - 35.f, 2.5f, 8.f + static_cast<float>(i / 8) * 12.f});
        auto* l = o->AddComponent<Engine::Light>();
        l->type = Engine::LightType::Point;
        l->range = 9.f;
        l->intensity = 1.5f;
        l->color = colours[i % 4];
    }
}

void GameSceneFrame(benchmark::State& state, Game::QualityLvls level) {
    Vantage::Bench::HeadlessGameScene game("vantage-bench-render");
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    Populate(game.runtime().scene());
    game.Step(5);
    // As the settings buttons do: the preset changes behind the waiting panel two frames later.
    Game::QualityManager::ChangeQuality(level, true);
    game.Step(12);
    auto& rs = game.runtime().scene().System<Engine::RenderSystem>();
    rs.Render();
    glFinish();
    const double ms = game.TimeFrames(state);
    const Engine::RenderStats& s = rs.stats();
    state.counters["quality"] = Engine::QualitySettings::QualityLevel();
    state.counters["shadow_map"] = s.shadowMapSize;
    state.counters["casters"] = s.shadowCasters;
    state.counters["lights"] = s.lightsUsed;
    state.counters["msaa"] = s.msaaSamples;
    state.counters["drawn"] = s.renderersDrawn;
    if (level == Game::QualityLvls::Ultra)
        gTopMilliseconds = ms;
    else if (gTopMilliseconds > 0.0)
        state.counters["of_top"] = ms / gTopMilliseconds;
}

void BM_GameSceneTopQuality(benchmark::State& state) {
    GameSceneFrame(state, Game::QualityLvls::Ultra);
}
void BM_GameSceneLowestQuality(benchmark::State& state) {
    GameSceneFrame(state, Game::QualityLvls::Low);
}
// Top first: the lowest level's run divides by its time.
BENCHMARK(BM_GameSceneTopQuality)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GameSceneLowestQuality)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace
