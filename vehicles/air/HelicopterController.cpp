/*
 * Runs one ride from boarding to leaving. Init clears the state and starts a wait; when it ends,
 * IsInitialized lets the physics step read the stick, spin the rotors, test the ground and, above
 * the take-off speed, apply lift, tilt and yaw. Deep water takes the craft away from the pilot
 * through Drowning. DeInit settles the craft or schedules its tip-over, then holds the caller's
 * callback until the get-out time has passed.
 */
#include "vehicles/air/HelicopterController.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraManager.h"
#include "character/body/WaterSensor.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "vehicles/air/DrivableHelicopter.h"
#include "vehicles/air/HelicopterSpecific.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

namespace {

// Gives 0 for zero, so a zero force never matches the sign of a stick in use; VerticalControl
// handles that case with its rounding test.
int SignOf(float v) {
    return v > 0.f ? 1 : (v < 0.f ? -1 : 0);
}

// To one decimal, halves to even, as the force's "has it reached zero" test wants.
float RoundToTenth(float v) {
    return std::nearbyint(v * 10.f) / 10.f;
}

} // namespace

void HelicopterController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    // A pooled controller that comes back must not tip over the craft it left before.
    StopPendingRoutines();
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    // Null for another kind of vehicle, in which case the physics step stops before any flight
    // code.
    currentHelicopter = dynamic_cast<DrivableHelicopter*>(drivableVehicle);
    verticalForce = 0.f;
    xTiltAngle = zTiltAngle = xForce = zForce = 0.f;
    // Recomputed by BladesControl from the rotor speed, which lives on the body and is not reset
    // here.
    avaibleToFly = false;
    isGrounded = false;
    OpenCabine(true);
    enterRoutine = StartRoutine(EnterIn(EnterInAnimationLength));
}

Engine::Routine HelicopterController::EnterIn(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    // The wait is over, so the handle is dropped and DeInit will not try to stop it.
    enterRoutine = {};
    IsInitialized = true;
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->angularDrag = RigidbodyAngularDrag;
}

void HelicopterController::SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    // The camera stays on the climbing-in pilot until he sits.
    cameraRoutine = StartRoutine(CameraAfterEntering(EnterInAnimationLength, drivableVehicle));
}

Engine::Routine HelicopterController::CameraAfterEntering(float seconds,
                                                          Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    co_await Engine::WaitSeconds{seconds};
    cameraRoutine = {};
    // The ride may have ended or changed during the wait; the camera moves only if this is still
    // the controller's vehicle.
    if (Game::Vehicle::DrivableVehicle* v = vehicle.get(); v && v == DrivableVehicle.get())
        VehicleController::SetCameraFollowTarget(v);
}

void HelicopterController::OpenCabine(bool getIn) {
    auto* model = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.get());
    Engine::Animator* cabin = model ? model->CabinAnimator.get() : nullptr;
    Game::Vehicle::DrivableVehicle* body = DrivableVehicle.get();
    // Models without a cabin animator, and bodies with get-in animation switched off, skip this.
    if (!cabin || !body || !body->AnimateGetInOut) return;
    // The direction is set before the trigger, so it is already in place when the animation
    // starts.
    cabin->SetBool(HelicopterSpecific::EnterInBool, getIn);
    cabin->SetTrigger(HelicopterSpecific::OpenTrigger);
}

// Null when there is no camera manager or rig camera; the yaw control then does nothing.
Engine::Transform* HelicopterController::CameraTransform() const {
    CameraManager* cameras = CameraManager::Instance();
    Engine::Camera* cam = cameras ? cameras->RigCamera.get() : nullptr;
    return cam ? &cam->transform() : nullptr;
}

// --- flight ------------------------------------------------------------------------------------------------

void HelicopterController::OnPhysicsStep() {
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    // Comes before the IsInitialized test because Drowning clears that flag and still has to run
    // on the following steps to keep the craft sinking.
    if (vehicle)
        if (Game::WaterSensor* sensor = vehicle->WaterSensor.get(); sensor && sensor->InWater()) Drowning();
    if (!IsInitialized) return;
    BaseStep();
    if (!IsInitialized) return; // deep water took over
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!body || !currentHelicopter) return;
    Inputs();
    BladesControl();
    GroundCheck();
    // With gravity off, a craft that can fly holds its height by verticalForce alone; it comes
    // back when the rotors are too slow.
    body->useGravity = !avaibleToFly;
    if (!avaibleToFly) return;
    VerticalControl();
    if (!isGrounded) {
        TiltControl();
        HorizontralRotateControl();
    } else {
        // Emptied on the ground so that the next lift-off starts without stored tilt or sideways
        // push.
        zForce = xForce = xTiltAngle = zTiltAngle = 0.f;
    }
}

void HelicopterController::Inputs() {
    const Stick stick = ReadStick();
    xAccelerationInput = stick.x;
    zAccelerationInput = stick.z;
    verticalMovementInput = stick.vertical;
}

void HelicopterController::BladesControl() {
    DrivableHelicopter* craft = currentHelicopter.get();
    if (!craft) return;
    // Gains one unit per second: from rest, the default threshold of 10 is reached after ten
    // seconds and the limit of 20 after twenty.
    const float speed = std::clamp(craft->CurrentBladesRotateSpeed() + Engine::Time::deltaTime(), 0.f,
                                   MaxBladesRotateSpeed);
    craft->SetCurrentBladesRotateSpeed(speed);
    avaibleToFly = speed >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::GroundCheck() {
    isGrounded = GroundBelow(currentHelicopter ? currentHelicopter->transform() : transform(), GroundLayerMask);
}

void HelicopterController::VerticalControl() {
    Engine::Rigidbody* body = MainRigidbody.get();
    const float dt = Engine::Time::deltaTime();
    const float i = verticalMovementInput;
    float f = verticalForce;
    // The force builds up while the stick agrees with it or it is near zero. Against the stick it
    // first fades, at 5 with stick -1 for example, by the brake factor of 6. Once down to 0.04 it
    // rounds to zero, and the next step gives 0.04 - 0.2 = -0.16.
    if (i != 0.f && (SignOf(i) == SignOf(f) || RoundToTenth(f) == 0.f)) {
        f += VerticalMovementVelocity * i;
    } else if (i == 0.f) {
        f = Math::Lerp(f, 0.f, dt);
    } else {
        f = Math::Lerp(f, 0.f, dt * static_cast<float>(VerticalMovementBrakeForce));
    }
    f = std::clamp(f, -MaxVerticalVelocity, MaxVerticalVelocity);
    // At the ceiling the stored force itself is replaced, so the craft keeps sinking afterwards
    // until the pilot brakes it.
    if (body && body->position().y >= MaximumHelicopterY) f = -MaxVerticalVelocity;
    verticalForce = f;
    if (body && currentHelicopter)
        body->AddForce(currentHelicopter->transform().up() * f, Engine::ForceMode::Acceleration);
}

void HelicopterController::TiltControl() {
    const float dt = Engine::Time::deltaTime();
    // Angles and pushes build up per step: full stick adds 1 to the tilt up to 30, and 0.5 to the
    // push up to 25, reached after 50 steps. The axes cross over: x input tilts about x and pushes
    // along z, while z input tilts about z and pushes along negative x.
    xTiltAngle = std::clamp(xTiltAngle + TiltAngleSpeed * xAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = std::clamp(zTiltAngle + TiltAngleSpeed * zAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    zForce = std::clamp(zForce + SideMovementForce * xAccelerationInput, -MaximumSideForce, MaximumSideForce);
    xForce = std::clamp(xForce - SideMovementForce * zAccelerationInput, -MaximumSideForce, MaximumSideForce);
    // A centred axis fades its own tilt and push towards zero, independently of the other axis.
    if (xAccelerationInput == 0.f) {
        xTiltAngle = Math::LerpAngle(xTiltAngle, 0.f, dt);
        zForce = Math::Lerp(zForce, 0.f, dt);
    }
    if (zAccelerationInput == 0.f) {
        zTiltAngle = Math::LerpAngle(zTiltAngle, 0.f, dt);
        xForce = Math::Lerp(xForce, 0.f, dt);
    }
    DrivableHelicopter* craft = currentHelicopter.get();
    if (!craft) return;
    Engine::Transform& t = craft->transform();
    // The current yaw is written back unchanged, because turning is left to the torque in
    // HorizontralRotateControl.
    t.SetLocalEulerAngles(Engine::Vector3(xTiltAngle, t.localEulerAngles().y, zTiltAngle));
    Engine::Vector3 push = t.rotation() * Engine::Vector3(xForce, 0.f, zForce);
    // Flattened after the rotation, so a tilted craft gains or loses no height from this push.
    push.y = 0.f;
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->AddForce(push, Engine::ForceMode::Acceleration);
}

void HelicopterController::HorizontralRotateControl() {
    Engine::Transform* cam = CameraTransform();
    Engine::Rigidbody* body = MainRigidbody.get();
    if (!cam || !body || !currentHelicopter) return;
    const Engine::Vector3 aim = cam->position() + cam->forward() * AimDistance;
    // In the craft's own space the sideways part of the aim point tells which way to turn. A point
    // at (60, 0, 80) has length 100, so the torque is 0.6 of TorqueForce; straight ahead gives
    // none.
    const Engine::Vector3 local = currentHelicopter->transform().InverseTransformPoint(aim);
    const float length = Math::Magnitude(local);
    // Guards the division below.
    if (length <= 0.f) return;
    body->AddRelativeTorque(Math::Up * (TorqueForce * local.x / length), Engine::ForceMode::Force);
}

// --- leaving -----------------------------------------------------------------------------------------------

void HelicopterController::Drowning() {
    VehicleController::Drowning();
    // From here the physics step returns before reading the stick, so the inputs set below are not
    // overwritten.
    IsInitialized = false;
    const float dt = Engine::Time::deltaTime();
    if (DrivableHelicopter* craft = currentHelicopter.get()) {
        float speed = craft->CurrentBladesRotateSpeed();
        // Drops fast rotors well under the take-off speed: 20 becomes 5 with the default threshold
        // of 10, then falls by one per second.
        if (speed > AvaibleToFlyBladesRotateSpeed) speed = AvaibleToFlyBladesRotateSpeed * 0.5f;
        if (speed > 0.f) speed -= dt;
        craft->SetCurrentBladesRotateSpeed(speed);
    }
    // With no input, TiltControl just levels the craft and fades its sideways push.
    xAccelerationInput = zAccelerationInput = 0.f;
    TiltControl();
    verticalMovementInput = -1.f;
    // Removing the upward force lets the full-down input act at once instead of braking first;
    // from zero it goes -0.2, -0.4 and on to the limit.
    if (verticalForce > 0.f) verticalForce = 0.f;
    VerticalControl();
}

void HelicopterController::DeInit(Callback callbackAfterDeInit) {
    Engine::Rigidbody* body = MainRigidbody.get();
    DrivableHelicopter* craft = currentHelicopter.get();
    // A pilot who leaves during boarding must not have the flight or the camera switched on later.
    if (enterRoutine) StopRoutine(enterRoutine);
    if (cameraRoutine) StopRoutine(cameraRoutine);
    enterRoutine = cameraRoutine = {};
    // On the ground, or with rotors too slow to fly, the craft is settled at once: gravity returns
    // and the rotor speed is capped at the threshold, from where the body spins it down.
    if (isGrounded || !avaibleToFly) {
        if (body) {
            body->useGravity = true;
            body->angularDrag = LeftAngularDrag;
        }
        if (craft)
            craft->SetCurrentBladesRotateSpeed(
                std::min(craft->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
    } else if (body) {
        // The craft is captured now: by the time it tips, this controller may have let go of it.
        evacuationRoutine = StartRoutine(Evacuation(JumpOutFromHelicopterAnimationLenght, body, craft));
    }
    // Stops the flight code at once, though the controller may stay attached until the get-out
    // wait ends.
    IsInitialized = false;
    zForce = xForce = xTiltAngle = zTiltAngle = 0.f;
    OpenCabine(false);
    deInitAction = std::move(callbackAfterDeInit);
    if (auto* model = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.get())) {
        deInitRoutine = StartRoutine(DeferredDeInit(model->GetOutAnimationTime));
    } else {
        // Without the model's timing the controller is handed back at once rather than never.
        Callback action = std::move(deInitAction);
        // Cleared explicitly, since moving from the callback need not leave it empty.
        deInitAction = nullptr;
        VehicleController::DeInit(std::move(action));
    }
    // Comes last because OpenCabine and the branches above work first; a pending tip-over keeps
    // its own reference.
    currentHelicopter = nullptr;
}

Engine::Routine HelicopterController::DeferredDeInit(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    deInitRoutine = {};
    // Moved to a local and cleared before being handed on, so the member is already free if the
    // base call leads to another DeInit.
    Callback action = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(action));
}

Engine::Routine HelicopterController::Evacuation(float seconds, Engine::Ref<Engine::Rigidbody> body,
                                                 Engine::Ref<DrivableHelicopter> craft) {
    co_await Engine::WaitSeconds{seconds};
    evacuationRoutine = {};
    // Looked up again after the wait, because either object may have gone in the meantime.
    Engine::Rigidbody* target = body.get();
    DrivableHelicopter* abandoned = craft.get();
    // Gone back to the pool, or flown again by someone: not ours to tip any more.
    if (!target || !target->gameObject().activeInHierarchy()) co_return;
    if (abandoned && abandoned->Controller()) co_return;
    EvacuationTilt(*target);
}

// Works from the body alone, as the controller has dropped its helicopter by now. The craft is
// shoved to its right and given a roll about its forward axis.
void HelicopterController::EvacuationTilt(Engine::Rigidbody& body) {
    body.useGravity = true;
    body.angularDrag = LeftAngularDrag;
    const Engine::Transform& t = body.transform();
    body.AddForce(t.right() * EvacuationForce, Engine::ForceMode::VelocityChange);
    body.AddTorque(-t.forward() * EvacuationForce, Engine::ForceMode::Acceleration);
}

// Covers all four handles and empties them, so EvacuationPending also turns false.
void HelicopterController::StopPendingRoutines() {
    for (Engine::RoutineHandle* h : {&enterRoutine, &cameraRoutine, &evacuationRoutine, &deInitRoutine}) {
        if (*h) StopRoutine(*h);
        *h = {};
    }
}

// Ends control immediately whatever the argument says, and caps the rotor speed just as a landed
// exit does.
void HelicopterController::StopVehicle(bool /*inMoment*/) {
    IsInitialized = false;
    if (DrivableHelicopter* craft = currentHelicopter.get())
        craft->SetCurrentBladesRotateSpeed(
            std::min(craft->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

} // namespace Game::Vehicle
