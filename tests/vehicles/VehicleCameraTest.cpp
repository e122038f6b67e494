// Each kind of vehicle on its real template drives with the driving camera in its own configuration, read
// from the real assets/Config/CarConfig.json.
#include "tests/vehicles/VehicleFixture.h"

#include "camera/CameraManager.h"
#include "camera/config/CarConfig.h"
#include "camera/config/ThirdPersonConfigBIG.h"
#include "camera/modes/ThirdPersonCameraModeBIG.h"
#include "camera/modes/VehicleCameraMode.h"
#include "engine/render/Camera.h"
#include "vehicles/DrivableVehicle.h"

namespace VehicleTest {
namespace {

// The game's camera rig: the on-foot mode it starts in and the driving mode beside it.
struct CameraWorld : VehicleWorld {
    Game::CameraManager* rig = nullptr;
    // VehicleWorld's constructor has already run here, so the world and the hero exist and can be
    // handed to the camera manager.
    CameraWorld() {
        Engine::SceneObject* root = world->Create("GameCamera");
        Engine::SceneObject* onFoot = world->Create("ThirdPerson", root);
        onFoot->SetActive(false);
        onFoot->AddComponent<Game::ThirdPersonConfigBIG>();
        auto* start = onFoot->AddComponent<Game::ThirdPersonCameraModeBIG>();
        Engine::SceneObject* driving = world->Create("Vehicle", root);
        driving->SetActive(false);
        driving->AddComponent<Game::CarConfig>();
        driving->AddComponent<Game::VehicleCameraMode>();
        Engine::SceneObject* cameraObject = world->Create("CameraManager", root);
        cameraObject->SetActive(false);
        cameraObject->AddComponent<Engine::Camera>();
        rig = cameraObject->AddComponent<Game::CameraManager>();
        // The start mode and the target are set while the manager's object is still inactive.
        // Activating it comes last, so the manager finds both in place when it first runs, and the
        // step after that lets it start.
        rig->ActivateModeOnStart = start;
        rig->CameraTarget = &hero->gameObject();
        cameraObject->SetActive(true);
        world->Step(1);
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 6 s gives 360 frames and 0.5
    // s gives 30.
    void Frames(float seconds) { world->Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60.f); }
};

// All eight vehicles share one world and one camera rig, so a mode left over from the previous
// vehicle would show up in the next case.
TEST(VehicleCamera, EachKindDrivesWithItsOwnConfiguration) {
    struct Case {
        const char* vehicle;
        const char* mode;
        float distance; // as authored for that mode
    };
    // Eight vehicles use four configurations: the plane shares the helicopter's, and both mechs
    // share the tank's 7.5.
    const Case cases[] = {{"vehicles/Sedan", "Default", 5.5f},       {"vehicles/Motorcycle", "Bike", 3.5f},
                          {"vehicles/Bicycle", "Bike", 3.5f},        {"vehicles/Tank", "Tank", 7.5f},
                          {"vehicles/Helicopter", "Helicopter", 9.f}, {"vehicles/Plane", "Helicopter", 9.f},
                          {"vehicles/BigfootMech", "Tank", 7.5f},    {"vehicles/SpiderMech", "Tank", 7.5f}};
    CameraWorld v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        Engine::SceneObject* prefab = v.Template(c.vehicle);
        ASSERT_NE(prefab, nullptr);
        // The pool is used directly because the fixture's Spawn returns a DrivableCar, which would
        // be null for a kind that is not a car.
        Engine::SceneObject* object = v.pool->GetFromPool(*prefab, Vector3(0, 1, 0), Math::Identity());
        auto* vehicle = object->GetComponent<Game::Vehicle::DrivableVehicle>();
        ASSERT_NE(vehicle, nullptr);
        // The manager's fields are filled before Drive, in the same order as in the fixture's
        // Drive, which accepts only cars.
        v.interactions->LastDrivableVehicle = object;
        v.interactions->inVehicle = v.interactions->sitInVehicle = true;
        vehicle->Drive(v.hero);
        v.Frames(6.f); // the helicopter's camera waits for the end of the boarding
        Game::CameraMode* mode = v.rig->GetCurrentCameraMode();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->Type(), Game::CameraModes::Type::ThirdPersonVehicle);
        ASSERT_NE(mode->config, nullptr);
        EXPECT_EQ(mode->config->GetCurrentMode(), c.mode);
        EXPECT_NEAR(mode->config->GetFloat("Distance"), c.distance, 1e-3f) << "the blend into the mode is over";
        EXPECT_EQ(v.rig->CameraTarget.get(), object);
        // Each round is undone in order: the seat flags, the driver, the camera mode, then the
        // vehicle itself. The half second afterwards gives the rig 30 frames without a vehicle
        // before the next one.
        v.interactions->inVehicle = v.interactions->sitInVehicle = false;
        vehicle->GetOut();
        v.rig->ResetCameraMode();
        v.pool->ReturnToPool(object);
        v.Frames(0.5f);
    }
    // Checked once after the loop, so an error logged by any of the kinds fails here; the text
    // from Errors() has to tell which.
    EXPECT_EQ(v.world->log.Count(Engine::LogLevel::Error), 0) << v.Errors();
}

} // namespace
} // namespace VehicleTest
