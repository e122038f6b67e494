/*
 * Flies a plane from the moment Init binds it until DeInit lets it go. Init copies the plane's
 * limits, zeroes the throttle, takes the camera over from CameraManager and starts SettleIn, which
 * sets IsInitialized a frame later. From then on OnPhysicsStep reads the stick, builds a push from
 * it, turns the nose, applies thrust and lift, and caps the speed; the stick must be read before
 * the push is built, and the push built before it is applied. DeInit returns the camera and cuts
 * the engine at once, but the base DeInit waits for the model's get-out time.
 */
#include "vehicles/air/AircraftController.h"

#include <algorithm>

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

namespace {

void SetCameraManagerOn(bool on) {
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetEnabled(on);
}

} // namespace

float AircraftController::LiftFor(float horizontalSpeed) {
    // Lift is a third of the speed up to the cap: 15 m/s gives 5, and from 29.4 m/s on it stays at
    // 9.8.
    return std::clamp(horizontalSpeed / 3.f, 0.f, MaxLift);
}

Engine::Transform* AircraftController::CameraTransform() const {
    CameraManager* cameras = CameraManager::Instance();
    Engine::Camera* cam = cameras ? cameras->RigCamera.get() : nullptr;
    return cam ? &cam->transform() : nullptr;
}

void AircraftController::StopPendingRoutines() {
    // A DeferredDeInit left over from the last ride would otherwise drop aircraftSpecific and run
    // the base DeInit in the middle of the new one.
    for (Engine::RoutineHandle* h : {&settleRoutine, &deInitRoutine}) {
        if (*h) StopRoutine(*h);
        *h = {};
    }
}

void AircraftController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    StopPendingRoutines();
    VehicleController::Init(drivableVehicle);
    // Stays false until SettleIn resumes, which holds back both the flight steps and the plane's
    // guns.
    IsInitialized = false;
    currentAircraft = dynamic_cast<DrivableAircraft*>(drivableVehicle);
    // Every ride reads its own plane's data: the copy of the last ride went back to the pool.
    aircraftSpecific = dynamic_cast<AircraftSpecific*>(VehicleSpecific.get());
    DrivableAircraft* plane = currentAircraft.get();
    if (!plane) {
        if (drivableVehicle) Engine::Log::Error("AircraftController: the vehicle is not a plane", drivableVehicle->gameObject().name());
        return;
    }
    // With a multiplier of 1, 180 km/h becomes 50 m/s, the unit the body's velocity is compared
    // in.
    maxSpeed = plane->MaxSpeed * PlayerStatMultiplier(player.get(), StatsList::DrivingMaxSpeed) * KmhToMs;
    acceleration = plane->Acceleration;
    steerWheel = plane->steerWheel;
    thrust = 0.f;
    // The maximum goes first, because the value set next is held within it.
    throttle.SetMaxValue(1.f);
    throttle.SetValue(0.f);
    settleRoutine = StartRoutine(SettleIn());
    if (Engine::SceneObject* wheels = plane->Wheels.get())
        for (Engine::WheelCollider* wheel : wheels->GetComponentsInChildren<Engine::WheelCollider>(true)) {
            wheel->brakeTorque = 0.f;
            wheel->motorTorque = 1.f;
        }
    // The manager is switched off before the camera is placed, so that the two do not both steer
    // it.
    SetCameraManagerOn(false);
    currentCameraTarget = plane->CameraPos;
    if (Engine::Transform* cam = CameraTransform())
        if (Engine::SceneObject* target = currentCameraTarget.get()) {
            // Jumps straight to the camera point; CameraControl closes only a tenth of the gap per
            // step and would drift in from afar.
            cam->SetPosition(target->transform().position());
            cam->SetRotation(target->transform().rotation());
        }
    if (Engine::Rigidbody* body = MainRigidbody.get()) defaultDrag = body->drag;
}

Engine::Routine AircraftController::SettleIn() {
    co_await Engine::NextFrame{};
    // The handle is dropped because the routine is about to finish, so a later DeInit or Init does
    // not try to stop it.
    settleRoutine = {};
    IsInitialized = true;
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->angularDrag = RigidbodyAngularDrag;
}

void AircraftController::Animate(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    // Init may have found no model data, so the lookup is tried again here.
    if (!aircraftSpecific) aircraftSpecific = dynamic_cast<AircraftSpecific*>(VehicleSpecific.get());
    AircraftSpecific* model = aircraftSpecific.get();
    Engine::Animator* door = model ? model->CarAnimator.get() : nullptr;
    if (!door || !drivableVehicle || !drivableVehicle->AnimateGetInOut) return;
    door->SetBool(AircraftSpecific::EnterInCarBool, true);
    door->SetTrigger(AircraftSpecific::LeftOpenTrigger);
}

// --- flight ------------------------------------------------------------------------------------------------

void AircraftController::OnPhysicsStep() {
    CameraControl();
    // The camera already follows while the plane settles in; everything that moves the plane
    // waits.
    if (!IsInitialized) return;
    DrivableAircraft* plane = currentAircraft.get();
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!plane || !body) return;
    throttle.Feed(Controls::GetAxis(AircraftThrottle::AxisName), Engine::Time::deltaTime());
    // This is the thrust left by the previous step, as EngineForceControl updates it further down.
    plane->SetEnginePower(thrust + IdlePower);
    BaseStep();
    // Read again after BaseStep: if the ride is no longer initialized, no flight force is added.
    if (!IsInitialized) return;
    Inputs();
    TiltControl();
    EngineForceControl();
    LiftingForceControl();
    const Engine::Vector3 v = body->velocity();
    // Scaling the whole vector keeps the direction of flight. A maxSpeed of zero means no cap.
    if (maxSpeed > 0.f && Math::Magnitude(v) > maxSpeed) body->SetVelocity(Math::Normalized(v) * maxSpeed);
}

void AircraftController::CameraControl() {
    Engine::SceneObject* target = currentCameraTarget.get();
    Engine::Transform* cam = target ? CameraTransform() : nullptr;
    if (!cam) return;
    const Engine::Transform& t = target->transform();
    cam->SetPosition(Math::Lerp(cam->position(), t.position(), CameraFollowShare));
    cam->SetRotation(Math::Lerp(cam->rotation(), t.rotation(), CameraFollowShare));
}

void AircraftController::Inputs() {
    const DrivableAircraft* plane = currentAircraft.get();
    // The dot product is the sine of the climb angle. With the nose 30 degrees up and the stick
    // released, the input is 0 - 0.5 = -0.5, a downward push; full stick still leaves 0.5.
    const float climb = plane ? Math::Dot(plane->transform().forward(), Math::Up) : 0.f;
    // A raised nose asks for a lower one: the plane levels out on its own.
    xAccelerationInput = std::clamp(Controls::GetAxis(XAccelerationAxisName) - climb, -1.f, 1.f);
    // TiltControl negates this once more, so a positive axis ends as a push along the body's
    // positive x.
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
}

void AircraftController::TiltControl() {
    Engine::Rigidbody* body = MainRigidbody.get();
    DrivableAircraft* plane = currentAircraft.get();
    if (!body || !plane) return;
    const Engine::Vector3 v = body->velocity();
    const float s = Math::Magnitude(v);
    // Stored before the early return below, so the stick's push stays current at low speed too.
    thrustVector = Engine::Vector3(-zAccelerationInput, xAccelerationInput, 0.f) * s;
    // The turn towards the velocity starts above 5 m/s and is complete from 55 m/s: at 30 m/s the
    // share is 25 / 50 = 0.5. Below that range the velocity is too small to give a steady
    // direction.
    const float share = std::clamp((s - 5.f) / 50.f, 0.f, 1.f);
    if (share <= 0.f) return;
    Engine::Transform& t = plane->transform();
    t.SetRotation(Math::Lerp(t.rotation(), Math::LookRotation(v), share));
}

void AircraftController::EngineForceControl() {
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!body) return;
    // With the engine off the stick's push is skipped as well, while lift still acts.
    if (!engineEnabled) {
        thrust = 0.f;
        return;
    }
    // Closes a tenth of the gap per physics step: a throttle thrown from 0 to 1 gives 0.1, 0.19,
    // 0.271 and so on.
    thrust += (throttle.Value() - thrust) / 10.f;
    const float v = Math::Dot(body->velocity(), body->transform().forward());
    // The push fades as forward speed nears the maximum. With acceleration 10, full thrust and 25
    // of 50 m/s it is 10 * 25 / 50 = 5, and at 50 m/s it is zero.
    const float push = maxSpeed > 0.f ? acceleration * thrust * (maxSpeed - v) / maxSpeed : 0.f;
    body->AddRelativeForce(Engine::Vector3(0.f, 0.f, push), Engine::ForceMode::Acceleration);
    body->AddRelativeForce(thrustVector, Engine::ForceMode::Acceleration);
}

void AircraftController::LiftingForceControl() {
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!body) return;
    Engine::Vector3 h = body->velocity();
    // Falling or diving straight down earns no lift. The force acts along the body's own up axis,
    // so a banked plane is also pulled sideways.
    h.y = 0.f;
    body->AddRelativeForce(Engine::Vector3(0.f, LiftFor(Math::Magnitude(h)), 0.f), Engine::ForceMode::Acceleration);
}

// --- leaving -----------------------------------------------------------------------------------------------

void AircraftController::Drowning() {
    VehicleController::Drowning();
    if (Engine::Rigidbody* body = MainRigidbody.get()) {
        body->drag = 1.f;
        body->angularDrag = 1.f;
    }
}

void AircraftController::DeInit(Callback callbackAfterDeInit) {
    if (settleRoutine) StopRoutine(settleRoutine);
    settleRoutine = {};
    IsInitialized = false;
    xTiltAngle = zTiltAngle = xForce = 0.f;
    Engine::Rigidbody* body = MainRigidbody.get();
    if (body) body->drag = defaultDrag;
    SetCameraManagerOn(true);
    currentCameraTarget = nullptr;
    steerWheel = nullptr;
    deInitAction = std::move(callbackAfterDeInit);
    DrivableAircraft* plane = currentAircraft.get();
    if (plane) {
        plane->SetEnginePower(0.f);
        plane->PilotLoss();
    }
    // Has to come before the check below, since it also retries the model lookup when
    // aircraftSpecific is empty.
    Animate(plane);
    currentAircraft = nullptr;
    if (const AircraftSpecific* model = aircraftSpecific.get()) {
        deInitRoutine = StartRoutine(DeferredDeInit(model->GetOutAnimationTime));
        return;
    }
    // Without the model's timing the controller is handed back at once rather than never.
    Engine::Log::Error("AircraftController: the plane's model data is not an AircraftSpecific", gameObject().name());
    Callback action = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(action));
}

Engine::Routine AircraftController::DeferredDeInit(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    deInitRoutine = {};
    aircraftSpecific = nullptr;
    // Moved to a local and the member emptied before the base call, so that a new deInitAction set
    // from there is not overwritten afterwards.
    Callback action = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(action));
}

} // namespace Game::Vehicle
