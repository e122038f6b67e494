/*
 * Runs one pilot's flight from boarding to leaving. Init binds the plane and starts a routine that
 * raises IsInitialized one frame later; until then the physics step returns at once. An active
 * step has a fixed order: throttle into Speed, stick axes, ground ray, body rotation, then the
 * push along the nose, which so follows the rotation just made. DeInit lowers the flag, gives the
 * camera back and drops the references.
 */
#include "vehicles/air/OldAircraftController.h"

#include "camera/CameraManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "progression/StatsList.h"
#include "ui/controls/Controls.h"
#include "vehicles/PlayerStats.h"
#include "vehicles/air/AircraftSpecific.h"
#include "vehicles/air/DrivableAircraft.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

// A settling routine left from an earlier ride is stopped first, or it could raise IsInitialized
// before this ride's own frame has passed. For a null vehicle or one that is no DrivableAircraft
// the method returns with the flag down, so OnPhysicsStep stays idle.
void OldAircraftController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    if (settleRoutine) StopRoutine(settleRoutine);
    settleRoutine = {};
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    currentAircraft = dynamic_cast<DrivableAircraft*>(drivableVehicle);
    // Every ride reads its own plane's data: the copy of the last ride went back to the pool.
    aircraftSpecific = dynamic_cast<AircraftSpecific*>(VehicleSpecific.get());
    if (!currentAircraft) {
        if (drivableVehicle)
            Engine::Log::Error("OldAircraftController: the vehicle is not a plane", drivableVehicle->gameObject().name());
        return;
    }
    // From the model's own top each ride, so riding again never raises it.
    maxSpeed = ThrottleMaximum + PlayerStatMultiplier(player.get(), StatsList::DrivingMaxSpeed);
    throttle.SetMaxValue(maxSpeed);
    throttle.SetValue(0.f);
    settleRoutine = StartRoutine(SettleIn());
    AttachCamera(true);
}

Engine::Routine OldAircraftController::SettleIn() {
    co_await Engine::NextFrame{};
    // Cleared once the wait is over, so that a later Init or DeInit does not try to stop a routine
    // that has already gone past it.
    settleRoutine = {};
    IsInitialized = true;
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->angularDrag = RigidbodyAngularDrag;
}

void OldAircraftController::AttachCamera(bool toPlane) {
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) return;
    cameras->SetEnabled(!toPlane);
    Engine::Camera* cam = cameras->RigCamera.get();
    if (!cam) return;
    Engine::Transform& t = cam->transform();
    if (toPlane) {
        Engine::SceneObject* point = currentAircraft ? currentAircraft->CameraPos.get() : nullptr;
        if (!point) return;
        // The old parent is noted on the first attach only: a second call would find the plane's
        // camera point there and take it for home.
        if (!cameraAttached) {
            Engine::Transform* parent = t.parent();
            cameraHome = parent ? &parent->gameObject() : nullptr;
            cameraAttached = true;
        }
        t.SetParent(&point->transform(), false);
        t.SetLocalPosition(Engine::Vector3(0.f));
        t.SetLocalRotation(Math::Identity());
        return;
    }
    if (!cameraAttached) return;
    cameraAttached = false;
    // Back under the manager's object; when the camera is that object itself, back where it hung before.
    Engine::Transform* home = &cameras->transform();
    // A transform can't be its own parent, so this case needs the remembered one. If there was
    // none, or it is gone by now, the camera is left without a parent.
    if (home == &t) {
        Engine::SceneObject* before = cameraHome.get();
        home = before ? &before->transform() : nullptr;
    }
    t.SetParent(home, true);
    cameraHome = nullptr;
}

void OldAircraftController::Animate(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    // Init normally fills this; the lookup is repeated for a call that finds it empty.
    if (!aircraftSpecific) aircraftSpecific = dynamic_cast<AircraftSpecific*>(VehicleSpecific.get());
    AircraftSpecific* model = aircraftSpecific.get();
    Engine::Animator* door = model ? model->CarAnimator.get() : nullptr;
    if (!door || !drivableVehicle || !drivableVehicle->AnimateGetInOut) return;
    door->SetBool(AircraftSpecific::EnterInCarBool, true);
    door->SetTrigger(AircraftSpecific::LeftOpenTrigger);
}

void OldAircraftController::OnPhysicsStep() {
    if (!IsInitialized) return;
    DrivableAircraft* plane = currentAircraft.get();
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!plane || !body) return;
    throttle.Feed(Controls::GetAxis(AircraftThrottle::AxisName), Engine::Time::deltaTime());
    speedValue = throttle.Value();
    throttle.SetMaxValue(maxSpeed);
    Speed = speedValue;
    BaseStep();
    // Read again because BaseStep ran in between: if the ride ended there, the rest must not go on
    // steering the body.
    if (!IsInitialized) return;
    Inputs();
    GroundCheck();
    body->useGravity = false;
    TiltControl();
    if (canFly) {
        // Gravity was switched off just above and returns only at the ceiling. At y = 399 and
        // Speed 50 the body gains 50 units of acceleration whatever its mass; at y = 400 it gets
        // no push and falls until it is below again.
        if (plane->transform().position().y < MaximumAricraftY)
            body->AddForce(plane->transform().forward() * Speed, Engine::ForceMode::Acceleration);
        else
            body->useGravity = true;
    }
    CameraManager* cameras = CameraManager::Instance();
    // The camera hangs on the plane and would roll with it. Keeping pitch and yaw but zeroing roll
    // levels the horizon; it comes after TiltControl so that it corrects this step's rotation.
    if (Engine::Camera* cam = cameras ? cameras->RigCamera.get() : nullptr) {
        const Engine::Vector3 e = cam->transform().eulerAngles();
        cam->transform().SetRotation(Math::Euler(e.x, e.y, 0.f));
    }
}

void OldAircraftController::Inputs() {
    const Stick stick = ReadStick();
    xAccelerationInput = stick.x;
    zAccelerationInput = stick.z;
    verticalMovementInput = stick.vertical;
}

// Without a plane the last result stands. DeInit relies on it when it decides whether to restore
// gravity and drag.
void OldAircraftController::GroundCheck() {
    const DrivableAircraft* plane = currentAircraft.get();
    if (plane) isGrounded = GroundBelow(plane->transform(), GroundLayerMask);
}

void OldAircraftController::TiltControl() {
    DrivableAircraft* plane = currentAircraft.get();
    if (!plane) return;
    Engine::Transform& t = plane->transform();
    // With the pitch axis at rest, roll eases towards level by a share of what is left: at 30
    // degrees and a step of 0.02 s the share is 0.04, leaving 28.8. LerpAngle goes the short way
    // round, so 350 climbs towards 360.
    if (xAccelerationInput == 0.f) {
        const Engine::Vector3 e = t.localEulerAngles();
        const float roll = Math::LerpAngle(e.z, 0.f, 2.f * Engine::Time::deltaTime());
        t.SetLocalEulerAngles(Engine::Vector3(e.x, e.y, roll));
        xTiltAngle = roll;
    }
    // A full axis turns the body one degree per step. Roll input also yaws by the same amount with
    // the sign reversed, so a bank swings the nose. The three turns don't commute, so their order
    // shapes the result.
    t.Rotate(Engine::Vector3(-xAccelerationInput, 0.f, 0.f));
    t.Rotate(Engine::Vector3(0.f, 0.f, zAccelerationInput));
    t.Rotate(Engine::Vector3(0.f, -zAccelerationInput, 0.f));
}

void OldAircraftController::DeInit(Callback callbackAfterDeInit) {
    // A pilot who leaves within the first frame would otherwise have IsInitialized raised again
    // behind him.
    if (settleRoutine) StopRoutine(settleRoutine);
    settleRoutine = {};
    if (Engine::Rigidbody* body = MainRigidbody.get(); body && isGrounded) {
        body->useGravity = true;
        body->angularDrag = LeftAngularDrag;
    }
    xTiltAngle = zTiltAngle = zForce = xForce = 0.f;
    IsInitialized = false;
    AttachCamera(false);
    currentAircraft = nullptr;
    aircraftSpecific = nullptr;
    // Copied before the move below; the other way round this could store a callback already
    // emptied.
    deInitAction = callbackAfterDeInit;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

// Makes the physics step idle and no more: the camera, the throttle and the bound plane stay as
// they are until DeInit.
void OldAircraftController::StopVehicle(bool /*inMoment*/) {
    IsInitialized = false;
}

} // namespace Game::Vehicle
