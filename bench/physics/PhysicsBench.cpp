// A city block: 2,000 static boxes, 200 moving bodies; the step, batches of rays and sweeps, and what
// keeping the query index current costs.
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

// The scene the benchmarks here run on. The clock is declared before the scene because the scene
// is constructed from it and has to be destroyed first. The seed is fixed, so each benchmark
// starts from the same layout.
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
            // A grid of 45 columns, 20 apart: i = 100 is column 10, row 2, so x = -250 and z =
            // -410. Footprints of 10 to 14 leave streets 6 to 10 wide.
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
        // The first step runs here, outside the timed loops, so whatever it alone has to set up is
        // not measured.
        scene.System<PhysicsWorld>().PhysicsStep(0.02f);
    }
    ~City() {
        // The scene is emptied while its clock is still the current one; the global pointer is
        // dropped before the clock itself goes away.
        scene.Clear();
        Time::SetCurrent(nullptr);
    }
};

// One step, kicking the movers now and then so nothing falls asleep.
struct Stepper {
    // Declared first, since world and movers are initialised from it. The movers are plain
    // pointers gathered once, so no body may be removed while the Stepper is in use.
    City& city;
    PhysicsWorld& world = city.scene.System<PhysicsWorld>();
    std::vector<Rigidbody*> movers = city.scene.FindObjectsOfType<Rigidbody>();
    std::mt19937 rng{3};
    int n = 0;
    void operator()() {
        std::uniform_real_distribution<float> u(-1, 1);
        // The count runs across calls, so steps 25, 50, 75 and so on kick: every half second of
        // game time at 0.02 s a step.
        if (++n % 25 == 0)
            for (Rigidbody* rb : movers)
                rb->AddForce({u(rng) * 5, 0, u(rng) * 5}, ForceMode::VelocityChange);
        city.clock.BeginPhysicsStep();
        world.PhysicsStep(0.02f);
        city.clock.EndPhysicsStep();
    }
};

void BM_StepCityBlock(benchmark::State& state) {
    City city;
    Stepper step{city};
    // Setup stays outside the loop, and the bodies carry on from one iteration to the next instead
    // of starting over.
    for (auto _ : state)
        step();
}
BENCHMARK(BM_StepCityBlock)->Unit(benchmark::kMillisecond);

// Rays from street level towards random points, as aiming and line-of-sight checks cast them.
std::vector<std::pair<Vector3, Vector3>> StreetRays(int n) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-450, 450);
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < n; ++i) {
        Vector3 from(u(rng), 1.5f, u(rng));
        Vector3 to(u(rng), 0.5f, u(rng));
        // Only the direction is kept, as the casts set their own length. Towards a target 500 away
        // the ray sinks 1 over the whole way, so a cast of 100 ends at a height of about 1.3.
        rays.push_back({from, Math::Normalized(to - from)});
    }
    return rays;
}

void BM_TenThousandRaycasts(benchmark::State& state) {
    City city;
    auto rays = StreetRays(10000);
    int hits = 0;
    for (auto _ : state) {
        for (auto& [from, dir] : rays) {
            RaycastHit hit;
            // A hit adds 1 and a miss 0; handing the sum to DoNotOptimize keeps the results in
            // use.
            hits += Physics::Raycast(from, dir, hit, 100.f);
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_TenThousandRaycasts)->Unit(benchmark::kMillisecond);

void BM_ThousandSphereCasts(benchmark::State& state) {
    City city;
    auto rays = StreetRays(1000);
    int hits = 0;
    for (auto _ : state) {
        for (auto& [from, dir] : rays) {
            RaycastHit hit;
            hits += Physics::SphereCast(from, 0.3f, dir, hit, 100.f);
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ThousandSphereCasts)->Unit(benchmark::kMillisecond);

void BM_ThousandRaycastAll(benchmark::State& state) {
    City city;
    auto rays = StreetRays(1000);
    std::vector<RaycastHit> hits;
    // One vector serves all the calls, with room made before timing starts.
    hits.reserve(64);
    size_t n = 0;
    for (auto _ : state) {
        for (auto& [from, dir] : rays) {
            Physics::RaycastAll(from, dir, hits, 100.f);
            n += hits.size();
        }
    }
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_ThousandRaycastAll)->Unit(benchmark::kMillisecond);

// A step, then the first ray of the frame: the step plus rebuilding the tree of moving bodies.
void BM_StepThenOneRaycast(benchmark::State& state) {
    City city;
    Stepper step{city};
    int hits = 0;
    for (auto _ : state) {
        step();
        RaycastHit hit;
        // This ray runs along the middle of a street: the nearest rows are centred at z = -10 and
        // 10 and reach at most 7 towards it, so no building stands in its way.
        hits += Physics::Raycast({0, 1.5f, 0}, {1, 0, 0}, hit, 100.f);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_StepThenOneRaycast)->Unit(benchmark::kMillisecond);

// As above with one building moved each step, so the static tree is rebuilt too.
void BM_MoveAStaticStepThenOneRaycast(benchmark::State& state) {
    City city;
    Stepper step{city};
    Transform* building = nullptr;
    int seen = 0;
    // The count goes up only for boxes without a body, so this picks the hundredth static box in
    // the order returned.
    for (BoxCollider* box : city.scene.FindObjectsOfType<BoxCollider>())
        if (!box->attachedRigidbody() && ++seen == 100) building = &box->transform();
    int hits = 0, n = 0;
    for (auto _ : state) {
        // Odd iterations add 0.1 and even ones take it back, so the box changes place before each
        // step yet never drifts away.
        building->SetPosition(building->position() + Vector3(0, 0, ++n % 2 ? 0.1f : -0.1f));
        step();
        RaycastHit hit;
        hits += Physics::Raycast({0, 1.5f, 0}, {1, 0, 0}, hit, 100.f);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_MoveAStaticStepThenOneRaycast)->Unit(benchmark::kMillisecond);

} // namespace
