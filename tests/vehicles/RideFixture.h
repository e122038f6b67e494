#pragma once
// The bicycle, the motorcycle and the tank on the real templates, in the vehicles' test world, with an
// interactions manager that takes the hero out the way the hero's side will (and notes the crash exits).
#include <string>

#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleController.h"

namespace VehicleTest {

struct RecordingInteractions : Game::PlayerInteractionsManager {
    VANTAGE_COMPONENT("RecordingInteractions")
public:
    int crashExits = 0;
    int exits = 0;
    void GetOutFromVehicle(bool isRaggdol) override {
        if (!IsPossibleGetOut()) return;
        ++exits;
        crashExits += isRaggdol ? 1 : 0;
        Engine::SceneObject* vehicle = LastDrivableVehicle.get();
        inVehicle = sitInVehicle = false;
        if (auto* body = vehicle ? vehicle->GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr) body->GetOut();
    }
    template <class B> static void Describe(B&) {}
};

struct Ride {
    VehicleWorld v;
    RecordingInteractions* interactions = nullptr;

    Ride() {
        Engine::SceneObject* managers = &v.interactions->gameObject();
        v.scene().Destroy(v.interactions);
        v.Steps(1);
        interactions = managers->AddComponent<RecordingInteractions>();
        v.interactions = interactions;
        v.Steps(1);
    }
    // Standing on its wheels with their springs half out, so the first step does not bounce it.
    static float RestHeight(const Engine::SceneObject& t) {
        const auto* wheel = t.GetComponentInChildren<Engine::WheelCollider>(true);
        return wheel ? wheel->radius + 0.5f * wheel->suspensionDistance : 0.f;
    }
    template <class T> T* Spawn(const std::string& path, const Vector3& at, float yaw = 0.f) {
        Engine::SceneObject* t = v.Template(path);
        if (!t) return nullptr;
        Engine::SceneObject* o = v.pool->GetFromPool(*t, at + Vector3(0, RestHeight(*t), 0), Math::Euler(0, yaw, 0));
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class C> C* Drive(Game::Vehicle::DrivableVehicle& vehicle) {
        interactions->LastDrivableVehicle = &vehicle.gameObject();
        interactions->inVehicle = true;
        interactions->sitInVehicle = true;
        vehicle.Drive(v.hero);
        return dynamic_cast<C*>(vehicle.Controller());
    }
    void GetOut(Game::Vehicle::DrivableVehicle& vehicle) {
        interactions->inVehicle = interactions->sitInVehicle = false;
        vehicle.GetOut();
    }
    // Frames of 1/60 s: the riders' inputs and wheels are set per frame.
    void Frames(int n) { v.world->Step(n, 1.f / 60.f); }
    void FrameSeconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    void Lean(float value) { Engine::Input::SetAxis("Lean", value); }
};

inline Engine::SceneObject* RideWall(VehicleWorld& v, const Vector3& at, const Vector3& size = Vector3(8, 3, 0.5f)) {
    Engine::SceneObject* o = v.world->Create("Wall");
    o->SetLayer(Engine::Layers::NameToLayer("SimpleStaticObject"));
    o->transform().SetPosition(at);
    o->AddComponent<Engine::BoxCollider>()->size = size;
    return o;
}

} // namespace VehicleTest
