/*
 * Tilts the mech's body to the ground and turns its top part by the camera. The physics step casts
 * a ray and stores the wanted rotation in targetRotation; the frame step eases the body towards
 * it, so the lean stays smooth between physics steps.
 */
#include "vehicles/mech/MechSpiderController.h"

#include "camera/CameraManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "vehicles/mech/DrivableMech.h"

namespace Game::Mech {

namespace Math = Engine::Math;

void MechSpiderController::Init(Vehicle::DrivableVehicle* drivableVehicle) {
    MechController::Init(drivableVehicle);
    targetRotation = Math::Identity();
    CameraManager* cameras = CameraManager::Instance();
    Engine::Camera* cam = cameras ? cameras->RigCamera.get() : nullptr;
    cameraTransform = cam ? &cam->gameObject() : nullptr;
}

void MechSpiderController::OnPhysicsStep() {
    MechController::OnPhysicsStep();
    if (!IsInitialized) return;
    Vehicle::DrivableVehicle* body = DrivableVehicle.get();
    if (!body) return;
    Engine::Transform& t = body->transform();
    const Engine::Vector3 down = -t.up();
    Engine::RaycastHit hit;
    // The shortest turn from the body's up to the ground's normal is put on top of the present
    // rotation. Ground that slopes 10 degrees from the body's up therefore asks for a 10 degree
    // tilt.
    if (Engine::Physics::Raycast(t.position(), down, hit, RayDistance, GroundMask))
        targetRotation = Math::FromToRotation(t.up(), hit.normal) * t.rotation();
    else
        targetRotation = Math::Identity();
}

void MechSpiderController::OnFrame() {
    if (!IsInitialized) return;
    Vehicle::DrivableVehicle* body = DrivableVehicle.get();
    if (!body) return;
    Engine::Transform& t = body->transform();
    // A frame of 0.02 seconds covers 0.02 * 5 = 10% of the remaining turn.
    t.SetRotation(Math::Lerp(t.rotation(), targetRotation, Engine::Time::deltaTime() * LeanRate));
    DrivableMech* mech = drivableMech.get();
    Engine::SceneObject* top = mech ? mech->rotatedPart.get() : nullptr;
    Engine::SceneObject* cam = cameraTransform.get();
    if (!top || !cam) return;
    const Engine::Transform& c = cam->transform();
    // CameraOffset is negative, so the top looks at a point 100 units behind the camera.
    top->transform().LookAt(c.position() + c.forward() * CameraOffset);
}

} // namespace Game::Mech
