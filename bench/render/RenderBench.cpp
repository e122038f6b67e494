// A city-block's worth of boxes: 2,000 of them over 20 materials, lit, headless at 1280 x 720.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

// Building the scene and drawing one warm-up frame stay outside the timed loop. With no display
// the run is skipped before anything else is set up.
void BM_Render2000Boxes20Materials(benchmark::State& state) {
    auto display = Engine::Display::Create({1280, 720, true, "bench", false});
    if (!display) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Engine::Clock clock;
    Engine::Time::SetCurrent(&clock);
    {
        // The inner scope destroys the scene while the display and the current clock still exist.
        Engine::Scene scene(clock);
        Engine::SceneObject* camObject = scene.CreateObject("Camera");
        camObject->transform().SetPosition({0, 30, -60});
        camObject->transform().SetEulerAngles({25, 0, 0});
        camObject->AddComponent<Engine::Camera>()->farClipPlane = 500;
        scene.CreateObject("Sun")->AddComponent<Engine::Light>()->transform().SetEulerAngles({50, 30, 0});

        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (int i = 0; i < 20; ++i) {
            auto m = std::make_shared<Engine::Material>("Lit");
            // Red climbs and blue falls with i: material 0 is (0.2, 0.5, 1), material 19 is (0.96,
            // 0.5, 0.24).
            m->color = Engine::Color(0.2f + 0.04f * static_cast<float>(i), 0.5f,
                                     1.f - 0.04f * static_cast<float>(i));
            materials.push_back(m);
        }
        for (int i = 0; i < 2000; ++i) {
            Engine::SceneObject* o = scene.CreateObject("Box");
            // Fifty boxes to a row, forty rows: x runs from -62 to 60.5, z from 0 to 97.5. Box 73
            // is column 23 of row 1, at x = -4.5, z = 2.5.
            const float x = static_cast<float>(i % 50) * 2.5f - 62.f, z = static_cast<float>(i / 50) * 2.5f;
            o->transform().SetPosition({x, 0.5f + static_cast<float>(i % 7) * 0.3f, z});
            o->transform().SetLocalScale({1.5f, 1.f + static_cast<float>(i % 5), 1.5f});
            auto* r = o->AddComponent<Engine::MeshRenderer>();
            r->SetPrimitive(Engine::PrimitiveType::Box);
            r->sharedMaterial = materials[static_cast<size_t>(i % 20)];
        }
        auto& rs = scene.System<Engine::RenderSystem>();
        scene.RunStarts();
        rs.Render();
        // Waits out the warm-up frame's GL work, which could otherwise run on into the first timed
        // iteration.
        glFinish();
        for (auto _ : state) {
            rs.Render();
            display->Present();
            glFinish(); // count the rasterising, not just the submission
        }
        state.counters["drawn"] = rs.stats().renderersDrawn;
        state.counters["drawCalls"] = rs.stats().drawCalls;
    }
    // The clock is a local, so the global pointer to it is cleared before it goes.
    Engine::Time::SetCurrent(nullptr);
}
// Wall-clock time, because a wait in glFinish need not use CPU time.
BENCHMARK(BM_Render2000Boxes20Materials)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
