/*
 * Turns the rider's axes into wheel torque, steering, braking and pushes on the body, and throws
 * him off in a fall. The order within OnFrame matters: Pedal may zero MotorInput for a tired
 * rider, and Lean, DriveWheels and Braking must see that result. The crashed flag is shared with
 * the animator component, which holds it during mounting; DropRoutine raises it for a fall.
 */
#include "vehicles/bike/BikeController.h"

#include <algorithm>
#include <cmath>

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "engine/math/Math.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/Clock.h"
#include "progression/StatsList.h"
#include "ui/controls/Controls.h"
#include "vehicles/BodyLimits.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/PlayerStats.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/bike/BikeAnimatorController.h"
#include "vehicles/bike/BikeWheels.h"
#include "vehicles/bike/DrivableBike.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

void BikeController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    if (!drivableVehicle) return;
    MountBike(*drivableVehicle, MainRigidbody.get(), BikeMass, FrontWheel, RearWheel);
    animatorController = GetComponent<BikeAnimatorController>();
    // The animator's Init raises crashed, so the rider can't pedal or steer until its mounting
    // routine has finished.
    if (BikeAnimatorController* anim = animatorController.get()) {
        auto* bike = dynamic_cast<DrivableBike*>(drivableVehicle);
        anim->Init(bike ? bike->animator() : nullptr);
    }
    // Replaces the field's default: a vehicle top of 150 and a multiplier of 1.2 give 180.
    maxSpeed = drivableVehicle->MaxSpeed * PlayerStatMultiplier(player.get(), StatsList::DrivingMaxSpeed);
    MotorInput = steerInput = leanInput = 0.f;
    reversing = brakingNow = false;
    IsInitialized = true;
}

void BikeController::DeInit(Callback callbackAfterDeInit) {
    // The dismount and the animator's shutdown go before the base's DeInit, as they work on the
    // vehicle, the body and the wheels of this ride.
    DismountBike(DrivableVehicle.get(), MainRigidbody.get(), primordialCenterOfMass, FrontWheel, RearWheel, Brake);
    MotorInput = 0.f;
    if (BikeAnimatorController* anim = animatorController.get()) anim->DeInit();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

bool BikeController::AnyWheelGrounded() const {
    return AnyBikeWheelGrounded(FrontWheel, RearWheel);
}

void BikeController::OnPhysicsStep() {
    BaseStep();
    if (Engine::Rigidbody* body = MainRigidbody.get(); body && IsInitialized)
        LimitAngularSpeed(*body, MaxAngularVelocity);
}

void BikeController::OnFrame() {
    if (!IsInitialized) return;
    ReadInputs();
    Pedal(Engine::Time::deltaTime());
    Lean();
    DriveWheels();
    Braking();
}

void BikeController::ReadInputs() {
    // Lean and jump are read ahead of the crashed check, which holds back only throttle and
    // steering.
    leanInput = Controls::GetAxis(LeanAxisName);
    if (Controls::GetButtonDown(JumpAxisName)) Jump();
    if (crashed) {
        MotorInput = steerInput = 0.f;
        reversing = false;
        return;
    }
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    const Engine::Rigidbody* body = MainRigidbody.get();
    const float forward = body ? transform().InverseTransformDirection(body->velocity()).z : 0.f;
    // Needs both a backward axis and a body already rolling back along its own z. At 3 forward
    // with the axis at -1 it stays false, so DriveWheels gives no torque and the slowing is left
    // to Braking.
    reversing = MotorInput < 0.f && forward < 0.f;
}

void BikeController::Pedal(float dt) {
    Game::Player* hero = player.get();
    if (!hero) return;
    CharacterStat& stamina = hero->stats.stamina;
    // Only forward pedalling costs stamina. The charge comes before the tiredness check: at 10.01
    // a frame of 0.02 s leaves 9.99, and the throttle is dropped in that same frame.
    if (MotorInput > 0.f)
        stamina.SetAmount(-dt * StaminaPerSecond);
    else
        stamina.DoFixedUpdate();
    if (stamina.Current <= TiredStamina && MotorInput > 0.f) MotorInput = 0.f;
}

void BikeController::Lean() {
    // Small axis values up to 0.3 are ignored, and a rider who isn't pedalling can't lift the
    // wheel. An axis of 0.5 gives a torque of 2500 about the body's own right.
    if (std::fabs(leanInput) <= 0.3f || MotorInput <= 0.f) return;
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->AddRelativeTorque(Math::Right * (leanInput * 5000.f));
}

void BikeController::DriveWheels() {
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    Speed = vehicle ? vehicle->Speed() : 0.f;
    if (SimpleWheelController* front = FrontWheel.get()) front->SetSteerAngle(SteerAngle * steerInput);
    SimpleWheelController* rear = RearWheel.get();
    if (!rear) return;
    // Above the top speed the motor only lets go; it does not brake. Forward, half throttle on
    // 1500 gives 750. In reverse a fifth is used, so a full backward axis gives -300, and nothing
    // from a speed of 10 on.
    if (Speed > maxSpeed)
        rear->SetMotorTorque(0.f);
    else if (!reversing)
        rear->SetMotorTorque(EngineTorque * std::clamp(MotorInput, 0.f, 1.f));
    else
        rear->SetMotorTorque(std::fabs(Speed) < 10.f ? EngineTorque * MotorInput / 5.f : 0.f);
}

void BikeController::Braking() {
    brakingNow = BrakeBikeWheels(FrontWheel.get(), RearWheel.get(), Brake, MotorInput, reversing);
}

void BikeController::Jump() {
    SimpleWheelController* rear = RearWheel.get();
    Engine::WheelHit hit;
    if (!rear || !rear->GetGroundHit(hit)) return;
    if (Game::Player* hero = player.get()) hero->stats.stamina.SetAmount(-StaminaPerJump);
    // Along the world's up, so a tilted bicycle is still pushed straight up.
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->AddForce(Math::Up * jumpForce);
}

void BikeController::OnAfterFrame() {
    // In the air the roll is left alone, so the bicycle can tip over; with either wheel down it is
    // set to zero while pitch and yaw are kept.
    if (!IsInitialized || !AnyWheelGrounded()) return;
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    if (!vehicle) return;
    const Engine::Vector3 e = transform().eulerAngles();
    vehicle->transform().SetEulerAngles(Engine::Vector3(e.x, e.y, 0.f));
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    // The sign doesn't matter and the limit counts: -10 throws him off, 9.9 with a wheel down does
    // not. With both wheels in the air any contact does.
    if (std::fabs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void BikeController::DropFrom() {
    // A routine can't be started on an inactive object.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(DropRoutine());
}

Engine::Routine BikeController::DropRoutine() {
    crashed = true;
    co_await Engine::WaitSeconds{DropFromTimeOut};
    // The ride may have ended during the wait; a rider who has already left must not be thrown.
    if (!IsInitialized) co_return;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    Game::Player* hero = player.get();
    if (hero) {
        Engine::Transform& t = hero->transform();
        // An up.y below 0.4 means a tilt of more than about 66 degrees. The hero is then raised by
        // 2 so that his ragdoll doesn't start in the ground.
        if (transform().up().y < 0.4f) t.SetPosition(t.position() + Math::Up * 2.f);
        t.SetParent(nullptr, true);
        if (interactions) interactions->SwitchSkeletons(false, false);
        hero->ResetRotation();
        Engine::SceneObject* ragdoll = nullptr;
        hero->ReplaceOnRagdoll(true, ragdoll, false);
        // Filled by the call above through its reference and may still be null. Roll is dropped so
        // that the ragdoll starts without a sideways tilt.
        if (ragdoll) {
            const Engine::Vector3 e = ragdoll->transform().eulerAngles();
            ragdoll->transform().SetEulerAngles(Engine::Vector3(e.x, e.y, 0.f));
        }
    }
    if (Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get()) vehicle->ConstraintsSetup(false);
    // Last, once the hero is off the bicycle and replaced by the ragdoll.
    if (interactions) interactions->GetOutFromVehicle(true);
}

} // namespace Game::Vehicle
