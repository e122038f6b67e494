// One frame of a street full of sedans on flat ground: some on their four engine wheel colliders (the
// cars near the camera) driving circles on motor torque and steering, the rest on simulated wheels (the
// far ones) carried along at a steady speed the way traffic moves them, their wheel models spinning.
// Arguments: cars on wheel colliders, cars on simulated wheels. The empty street is the baseline, so
// each kind's cost per car is (its run - the empty one) / its count.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ProjectSettings.h"
#include "core/pool/PoolManager.h"
#include "engine/persist/Paths.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Layers.h"
#include "vehicles/DrivableCar.h"
#include "vehicles/SimpleWheelController.h"

namespace {

using Engine::Vector3;
namespace Math = Engine::Math;
using Game::Vehicle::DrivableCar;

constexpr float kFrame = 1.f / 60.f;
constexpr float kFarSpeed = 10.f; // m/s, a town speed
constexpr float kSpacing = 14.f;  // between cars of a row: a driven car's circle fits inside

// Stands in for the traffic that will drive the far cars: holds the body at a steady speed along its
// heading and tells the wheels the torque, so their models spin.
class FarDriver : public Engine::Component {
    VANTAGE_COMPONENT("BenchFarDriver")
public:
    DrivableCar* car = nullptr;
    void OnPhysicsStep() override {
        Engine::Rigidbody* body = car->MainRigidbody();
        const Vector3 v = body->velocity();
        body->SetVelocity(transform().forward() * kFarSpeed + Vector3(0, v.y, 0));
        for (const auto& w : car->CarWheels())
            if (Game::Vehicle::SimpleWheelController* wheel = w.get()) wheel->SetMotorTorque(100.f);
    }
};

// Drives a car on its wheel colliders in a wide circle: torque on every wheel, the front ones steered.
void DriveCircle(DrivableCar& car) {
    for (const auto& w : car.CarWheels()) {
        Game::Vehicle::SimpleWheelController* wheel = w.get();
        if (!wheel) continue;
        wheel->SetMotorTorque(300.f);
        wheel->SetBrakeTorque(0.f);
        if (wheel->IsSteeringWheel) wheel->SetSteerAngle(12.f);
    }
}

void StreetOfCars(benchmark::State& state) {
    const int real = static_cast<int>(state.range(0));
    const int simulated = static_cast<int>(state.range(1));
    Engine::Log::SetConsoleEnabled(false);
    const auto profile = std::filesystem::temp_directory_path() / "vantage-bench-cars";
    std::filesystem::create_directories(profile);
    Engine::Paths::SetProfileFolder(profile);
    {
        Engine::RegisterEngineTypes();
        Engine::Runtime rt;
        Vantage::RegisterAllTypes();
        Engine::ComponentType::Register<FarDriver>();
        Vantage::LoadProjectSettings();
        Engine::Scene& scene = rt.scene();
        Engine::SceneObject* ground = scene.CreateObject("Ground");
        ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
        ground->transform().SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(4000, 1, 4000);
        auto* pool = scene.CreateObject("Pool")->AddComponent<Game::PoolManager>();
        Engine::SceneObject* sedan = rt.templates().Load("vehicles/Sedan");
        if (!sedan) {
            state.SkipWithError("the sedan template did not load");
            return;
        }
        const float lift = sedan->GetComponentInChildren<Engine::WheelCollider>(true)->radius;
        std::vector<DrivableCar*> driven;
        for (int i = 0; i < real + simulated; ++i) {
            const bool near = i < real;
            // Near cars in rows of eight ahead, far ones in rows of ten further out.
            const int k = near ? i : i - real;
            const int perRow = near ? 8 : 10;
            const Vector3 at(static_cast<float>(k % perRow) * kSpacing, lift,
                             (near ? 0.f : 200.f) + static_cast<float>(k / perRow) * kSpacing);
            Engine::SceneObject* object = pool->GetFromPool(*sedan, at, Math::Identity());
            auto* car = object ? object->GetComponent<DrivableCar>() : nullptr;
            if (!car) {
                state.SkipWithError("a sedan did not come from the pool");
                return;
            }
            car->SwitchWheelState(near);
            if (near)
                driven.push_back(car);
            else
                object->AddComponent<FarDriver>()->car = car;
        }
        // Let them settle on their wheels and get going before the timing starts.
        for (int i = 0; i < 60; ++i) {
            for (DrivableCar* car : driven)
                DriveCircle(*car);
            rt.Step(kFrame);
        }
        for (auto _ : state) {
            for (DrivableCar* car : driven)
                DriveCircle(*car);
            rt.Step(kFrame);
        }
        float speed = 0.f;
        for (DrivableCar* car : driven)
            speed += Math::Magnitude(car->MainRigidbody()->velocity());
        state.counters["near_mean_speed"] = driven.empty() ? 0.f : speed / static_cast<float>(driven.size());
        state.counters["near"] = real;
        state.counters["far"] = simulated;
    }
    Engine::Paths::SetProfileFolder({});
    std::filesystem::remove_all(profile);
}
BENCHMARK(StreetOfCars)
    ->ArgNames({"near", "far"})
    ->Args({0, 0})
    ->Args({40, 0})
    ->Args({0, 60})
    ->Args({40, 60})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
