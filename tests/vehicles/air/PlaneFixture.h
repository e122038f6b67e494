#pragma once
// The plane on its real template in the vehicle test world: spawned standing on its wheels, flown by the
// hero as the interactions manager seats him, and left again.
#include "tests/vehicles/VehicleFixture.h"

#include "camera/CameraManager.h"
#include "engine/render/Camera.h"

#include "vehicles/VehicleController.h"
#include "vehicles/air/DrivableAircraft.h"

namespace VehicleTest {

struct PlaneWorld : VehicleWorld {
    static constexpr const char* kPlane = "vehicles/Plane";
    static constexpr const char* kOldController = "vehicles/OldAircraftController";

    Game::Vehicle::DrivableAircraft* SpawnPlane(const Vector3& at, float yaw = 0.f) {
        Engine::SceneObject* t = Template(kPlane);
        Engine::SceneObject* o = pool->GetFromPool(*t, at + Vector3(0, OriginHeight(*t), 0), Math::Euler(0, yaw, 0));
        return o ? o->GetComponent<Game::Vehicle::DrivableAircraft>() : nullptr;
    }
    // The same plane flown by the older controller.
    Game::Vehicle::DrivableAircraft* SpawnOldPlane(const Vector3& at) {
        Game::Vehicle::DrivableAircraft* plane = SpawnPlane(at);
        if (plane) plane->VehicleControllerPrefab = Template(kOldController);
        return plane;
    }
    template <class C> C* Fly(Game::Vehicle::DrivableAircraft& plane) {
        interactions->LastDrivableVehicle = &plane.gameObject();
        interactions->inVehicle = interactions->sitInVehicle = true;
        plane.Drive(hero);
        return dynamic_cast<C*>(plane.Controller());
    }
    void Leave(Game::Vehicle::DrivableAircraft& plane) {
        interactions->inVehicle = interactions->sitInVehicle = false;
        plane.GetOut();
    }
    // A bare camera rig: the manager on the camera's own object under "GameCamera".
    Game::CameraManager* AddCameraRig() {
        Engine::SceneObject* root = world->Create("GameCamera");
        Engine::SceneObject* o = world->Create("CameraManager");
        o->transform().SetParent(&root->transform(), false);
        o->SetActive(false);
        o->AddComponent<Engine::Camera>();
        Game::CameraManager* manager = o->AddComponent<Game::CameraManager>();
        o->SetActive(true);
        return manager;
    }
    // Up in the open air, still, level, facing +z.
    static void PlaceInTheAir(Game::Vehicle::DrivableAircraft& plane, float height) {
        plane.transform().SetPosition(Vector3(plane.transform().position().x, height, plane.transform().position().z));
        plane.transform().SetRotation(Math::Identity());
        plane.MainRigidbody()->SetVelocity(Vector3(0.f));
        plane.MainRigidbody()->SetAngularVelocity(Vector3(0.f));
    }
};

} // namespace VehicleTest
