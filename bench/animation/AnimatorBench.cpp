// 200 humanoids on the locomotion controller (a 4-clip blend tree plus a masked arms layer), one frame per
// iteration through the animation system.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBone.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace {

void AnimateCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Clock clock;
    // The clock is made current before the scene exists, and the inner block destroys the scene
    // before the clock is withdrawn.
    Engine::Time::SetCurrent(&clock);
    {
        Engine::Scene scene(clock);
        auto controller = Engine::AnimatorController::Load("animation/controllers/humanoid_locomotion.json");
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* body = scene.CreateObject("Walker" + std::to_string(i));
            // Rows of twenty, 2 m apart: walker 45 stands at x = 10, z = 4.
            body->transform().SetPosition(
                Engine::Vector3(static_cast<float>(i % 20) * 2.f, 0, (i / 20) * 2.f));
            Engine::BuildHumanoidSkeleton(*body);
            auto* a = body->AddComponent<Engine::Animator>();
            a->applyRootMotion = true;
            a->SetController(controller);
            // Ten speeds from 0 to 1 in steps of a ninth, repeated through the crowd, so the blend
            // tree is sampled at different points.
            a->SetFloat("Forward", static_cast<float>(i % 10) / 9.f);
            // Every third walker, 67 of 200, has the second layer at full weight and aims; the
            // rest leave it at zero.
            a->SetLayerWeight(1, i % 3 == 0 ? 1.f : 0.f);
            a->SetBool("Aim", i % 3 == 0);
        }
        auto& system = scene.System<Engine::AnimationSystem>();
        for (auto _ : state) {
            // The frame is opened first because deltaTime is read from the clock for the update.
            clock.BeginFrame(1.f / 60.f);
            system.FrameUpdate(clock.deltaTime());
            clock.EndFrame();
        }
        state.counters["animators"] = static_cast<double>(system.count());
    }
    // The clock is a local, so the global pointer is cleared before it goes out of scope.
    Engine::Time::SetCurrent(nullptr);
}

} // namespace

BENCHMARK(AnimateCrowd)->Arg(200)->Unit(benchmark::kMillisecond);
