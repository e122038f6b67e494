// A city block: 2,000 static boxes, 200 moving bodies; the step and a batch of 10,000 raycasts.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

struct City {
    Clock clock;
    Scene scene{clock};
    City() {
        Time::SetCurrent(&clock);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(0, 1);
        SceneObject* ground = scene.CreateObject("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
        for (int i = 0; i < 2000; ++i) {
            SceneObject* b = scene.CreateObject("Building");
            b->transform().SetPosition({(i % 45) * 20.f - 450.f, 5, (i / 45) * 20.f - 450.f});
            b->AddComponent<BoxCollider>()->size = {10 + 4 * u(rng), 10 + 20 * u(rng), 10 + 4 * u(rng)};
        }
        for (int i = 0; i < 200; ++i) {
            SceneObject* o = scene.CreateObject("Mover");
            o->transform().SetPosition({(i % 20) * 45.f - 440.f, 1 + u(rng), (i / 20) * 90.f - 440.f});
            o->AddComponent<BoxCollider>()->size = {1.8f, 1.4f, 4};
            auto* rb = o->AddComponent<Rigidbody>();
            rb->mass = 1000;
            rb->SetVelocity({10 * (u(rng) - 0.5f), 0, 15 * (u(rng) - 0.5f)});
        }
        scene.System<PhysicsWorld>().PhysicsStep(0.02f);
    }
    ~City() {
        scene.Clear();
        Time::SetCurrent(nullptr);
    }
};

void BM_StepCityBlock(benchmark::State& state) {
    City city;
    PhysicsWorld& world = city.scene.System<PhysicsWorld>();
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1, 1);
    auto movers = city.scene.FindObjectsOfType<Rigidbody>();
    int n = 0;
    for (auto _ : state) {
        // Keep them moving so nothing falls asleep.
        if (++n % 25 == 0)
            for (Rigidbody* rb : movers)
                rb->AddForce({u(rng) * 5, 0, u(rng) * 5}, ForceMode::VelocityChange);
        city.clock.BeginPhysicsStep();
        world.PhysicsStep(0.02f);
        city.clock.EndPhysicsStep();
    }
}
BENCHMARK(BM_StepCityBlock)->Unit(benchmark::kMillisecond);

void BM_TenThousandRaycasts(benchmark::State& state) {
    City city;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-450, 450);
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 10000; ++i) {
        Vector3 from(u(rng), 1.5f, u(rng));
        Vector3 to(u(rng), 0.5f, u(rng));
        rays.push_back({from, Math::Normalized(to - from)});
    }
    int hits = 0;
    for (auto _ : state) {
        for (auto& [from, dir] : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(from, dir, hit, 100.f);
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_TenThousandRaycasts)->Unit(benchmark::kMillisecond);

} // namespace
