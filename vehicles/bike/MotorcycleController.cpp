/*
 * Lets the hero ride a motorcycle, taking over its wheels, bars and body in Init and giving them
 * back in DeInit. A frame reads the axes into inputs, then drives, shifts and brakes from them;
 * the physics step adds a pitching torque and limits the spin, and after the frame the vehicle is
 * rolled into the turn. The frame work waits for IsInitialized, which Init sets last. A hard
 * contact comes in through DropFromSpeed and ends in a routine that turns the hero into a ragdoll
 * and gets him out.
 */
#include "vehicles/bike/MotorcycleController.h"

#include <algorithm>
#include <cmath>

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/time/Clock.h"
#include "progression/StatsList.h"
#include "ui/controls/Controls.h"
#include "vehicles/BodyLimits.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/PlayerStats.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/bike/BikeWheels.h"
#include "vehicles/bike/MotorcycleFakeWheelController.h"
#include "vehicles/bike/MotorcycleSpecific.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

void MotorcycleController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    CarController::Init(drivableVehicle);
    if (!drivableVehicle) return;
    motorcycleSpecific = dynamic_cast<MotorcycleSpecific*>(VehicleSpecific.get());
    MotorcycleSpecific* model = motorcycleSpecific.get();
    leanAngle = model ? model->MaxLeanAngle : 0.f;
    if (model) StartRoutine(SeatRider(model->GetOutAnimationTime));
    helm = model ? model->Helm.get() : nullptr;
    // Scales the wheel's angle to the bars' angle: HelmAngle 40 and SteerAngle 20 give 2, so a
    // wheel turned by 10 turns the bars by 20.
    helmAngleMultiplier = model && SteerAngle != 0.f ? model->HelmAngle / SteerAngle : 1.f;
    if (Engine::SceneObject* bars = helm.get()) helmStartRotation = bars->transform().localEulerAngles();
    MountBike(*drivableVehicle, MainRigidbody.get(), BikeMass, FrontWheel, RearWheel);
    FrontWheelController = FrontWheel;
    SimpleWheelController* front = FrontWheel.get();
    if (front && model) front->WheelPoint = model->FrontWheelPoint;
    fakeWheel = nullptr;
    if (model && model->FrontWheelPoint)
        fakeWheel = model->FrontWheelPoint->GetComponentInChildren<MotorcycleFakeWheelController>(true);
    // The fake front wheel is handed the rear wheel's model, and the front wheel's own model is
    // hidden so that two do not show at once.
    if (MotorcycleFakeWheelController* fake = fakeWheel.get()) {
        if (SimpleWheelController* rear = RearWheel.get()) fake->PhysWheel = rear->WheelModel;
        if (front && front->WheelModel) front->WheelModel->SetActive(false);
    }
    for (SimpleWheelController* w : {FrontWheel.get(), RearWheel.get()})
        if (w) w->ResetWheelCollider();
    maxSpeed = drivableVehicle->MaxSpeed * PlayerStatMultiplier(player.get(), StatsList::DrivingMaxSpeed);
    MotorInput = steerInput = leanInput = 0.f;
    reversing = false;
    IsInitialized = true;
}

Engine::Routine MotorcycleController::SeatRider(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    // The ride may have ended during the wait, so the bones are bound only if it is still on.
    if (IsInitialized) SwithDriverModel(true);
}

// Binds the hero's arm bones to the IK limbs by limb name. A bone the skeleton lacks becomes null;
// limbs with other names are left as they are.
void MotorcycleController::SwithDriverModel(bool isGetin) {
    MotorcycleSpecific* model = motorcycleSpecific.get();
    Game::MyCustomIK* ik = model ? model->HandsIKController.get() : nullptr;
    Game::Player* hero = player.get();
    Engine::Animator* anim = hero ? hero->GetComponentInChildren<Engine::Animator>() : nullptr;
    if (!isGetin || !ik || !anim) return;
    auto bone = [anim](Engine::HumanBone b) -> Engine::SceneObject* {
        Engine::Transform* t = anim->GetBoneTransform(b);
        return t ? &t->gameObject() : nullptr;
    };
    using HB = Engine::HumanBone;
    for (Game::Limb& limb : ik->Limbs) {
        if (limb.LimbName == "RightArm") {
            limb.upperArm = bone(HB::RightUpperArm);
            limb.forearm = bone(HB::RightLowerArm);
            limb.hand = bone(HB::RightHand);
        } else if (limb.LimbName == "LeftArm") {
            limb.upperArm = bone(HB::LeftUpperArm);
            limb.forearm = bone(HB::LeftLowerArm);
            limb.hand = bone(HB::LeftHand);
        }
    }
}

bool MotorcycleController::AnyWheelGrounded() const {
    return AnyBikeWheelGrounded(FrontWheel, RearWheel);
}

// Steering narrows with speed: SteerAngle 30, full input, SteerSpeedRate 0.5 and half of maxSpeed
// give 30 * 0.75 = 22.5. A maxSpeed of 0 skips the division and leaves the angle unreduced.
float MotorcycleController::SteerAngleNow() const {
    const float slow = maxSpeed != 0.f ? 1.f - SteerSpeedRate * std::fabs(speed) / maxSpeed : 1.f;
    return SteerAngle * steerInput * slow;
}

// --- every frame -------------------------------------------------------------------------------------------

void MotorcycleController::OnFrame() {
    if (!IsInitialized) return;
    const float dt = Engine::Time::deltaTime();
    // Inputs come first because driving, shifting and braking below work from the values set here.
    ReadInputs(dt);
    if (Game::Player* hero = player.get()) hero->stats.stamina.DoFixedUpdate();
    DriveWheels();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

void MotorcycleController::ReadInputs(float dt) {
    if (!engineEnabled) {
        MotorInput = 0.f;
        if (Engine::AudioSource* engine = EngineAudioSource.get()) engine->Stop();
        return;
    }
    leanInput = Controls::GetAxis(LeanAxisName);
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    const float slow = maxSpeed != 0.f ? 1.f - SteerSpeedRate * std::fabs(speed) / maxSpeed : 1.f;
    float r = LeanRate * dt * slow;
    // The bars come back to the centre five times faster than they turn.
    if (steer == 0.f) r *= 5.f;
    // r is the share of the remaining way covered in this frame: LeanRate 5 and 0.02 s give 0.1 at
    // standstill, or 0.5 with the axis released.
    steerInput = Math::Lerp(steerInput, steer, r);
    const Engine::Rigidbody* body = MainRigidbody.get();
    const float forward = body ? transform().InverseTransformDirection(body->velocity()).z : 0.f;
    // Pulling back while still rolling forward means braking; it becomes reversing once the
    // forward speed falls below 0.1.
    reversing = MotorInput < 0.f && forward < 0.1f;
}

void MotorcycleController::DriveWheels() {
    SimpleWheelController* front = FrontWheel.get();
    SimpleWheelController* rear = RearWheel.get();
    for (SimpleWheelController* w : {front, rear})
        if (w) w->ResetWheelCollider();
    SetSpeedKmh(CalcSpeedKmh());
    const float a = SteerAngleNow();
    if (front) front->SetSteerAngle(a);
    if (Engine::SceneObject* bars = helm.get())
        bars->transform().SetLocalEulerAngles(helmStartRotation + Engine::Vector3(0.f, 0.f, a * helmAngleMultiplier));
    if (!rear) return;
    // Above the limit the engine is cut and the method ends, so the extra push below is skipped
    // too.
    if (speed > maxSpeed) {
        rear->SetMotorTorque(0.f);
        return;
    }
    if (reversing) {
        // Reverse gets a quarter of the torque, and none from speed 10 up: EngineTorque 400 and
        // input -1 give -100.
        rear->SetMotorTorque(std::fabs(speed) < 10.f ? EngineTorque * MotorInput * 0.25f : 0.f);
        return;
    }
    // Negative input counts as 0 here, so slowing down is left to Braking. The gear factor is kept
    // between 0.1 and 2.
    rear->SetMotorTorque(EngineTorque * std::clamp(MotorInput, 0.f, 1.f) * std::clamp(GearEffect(), 0.1f, 2.f));
    const float throttle = Controls::GetAxis(ThrottleAxeName);
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    // A push on the body on top of the wheel torque. It needs a wheel on the ground, so throttle
    // in the air adds none.
    float c = 0.f;
    if (vehicle && throttle > 0.f && AnyWheelGrounded())
        c = vehicle->Acceleration * PlayerStatMultiplier(player.get(), StatsList::CarAcceleration) * throttle;
    if (c != 0.f)
        if (Engine::Rigidbody* body = MainRigidbody.get()) body->AddForce(transform().forward() * (PushForce * c));
}

void MotorcycleController::Braking() {
    const bool braking = BrakeBikeWheels(FrontWheel.get(), RearWheel.get(), Brake, MotorInput, reversing);
    // MotorInput is negative while braking, so the force points backwards: -0.5 with Brake 800
    // gives -400.
    if (braking && AnyWheelGrounded())
        if (Engine::Rigidbody* body = MainRigidbody.get()) body->AddForce(transform().forward() * (MotorInput * Brake));
    SetBraking(braking);
}

// --- physics step and after the frame -----------------------------------------------------------------------

void MotorcycleController::OnPhysicsStep() {
    if (IsInitialized && std::fabs(leanInput) > 0.5f)
        if (Engine::Rigidbody* body = MainRigidbody.get()) {
            // Pitches the bike about its own right axis, 2.5 times harder in the air than on the
            // ground. Input of 0.5 or less in size does nothing.
            const float k = AnyWheelGrounded() ? 2000.f : 5000.f;
            body->AddRelativeTorque(Math::Right * (k * leanInput));
        }
    // Riding costs no stamina and heals nothing: only the water is watched.
    CheckDrowning();
    if (Engine::Rigidbody* body = MainRigidbody.get(); body && IsInitialized)
        LimitAngularSpeed(*body, MaxAngularVelocity);
}

void MotorcycleController::OnAfterFrame() {
    if (!IsInitialized || !AnyWheelGrounded()) return;
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    if (!vehicle || vehicle->transform().up().y <= 0.f) return;
    // Above SpeedToNextGear the full lean applies, otherwise a share by speed: leanAngle 30,
    // steerInput 1 and speed 20 of 100 give -6. The roll takes the opposite sign to the steering.
    const float target = speed > SpeedToNextGear()
                             ? -(leanAngle * steerInput)
                             : (maxSpeed != 0.f ? -(speed * leanAngle * steerInput) / maxSpeed : 0.f);
    const Engine::Vector3 e = transform().eulerAngles();
    const float roll = Math::LerpAngle(vehicle->transform().eulerAngles().z, target, LeanRate * Engine::Time::deltaTime());
    vehicle->transform().SetEulerAngles(Engine::Vector3(e.x, e.y, roll));
}

// --- falling off and leaving --------------------------------------------------------------------------------

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    // With no wheel on the ground a contact of any strength drops the hero; otherwise the size of
    // the speed decides, whatever its sign.
    if (std::fabs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void MotorcycleController::DropFrom() {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->IsPossibleGetOut() || !gameObject().activeInHierarchy()) return;
    StartRoutine(DropRoutine());
}

Engine::Routine MotorcycleController::DropRoutine() {
    if (IsInitialized) {
        Engine::Rigidbody* body = MainRigidbody.get();
        Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
        if (vehicle) vehicle->ConstraintsSetup(false);
        PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
        if (Game::Player* hero = player.get()) {
            Engine::Transform& t = hero->transform();
            // He is lifted by one unit and detached from the bike before the ragdoll takes over,
            // which is given the bike's velocity so that he does not start from rest.
            t.SetPosition(t.position() + Math::Up);
            t.SetParent(nullptr, true);
            if (interactions) interactions->ResetCharacterHipsParent();
            hero->ReplaceOnRagdoll(true, body ? body->velocity() : Engine::Vector3(0.f), false);
        }
        if (vehicle) vehicle->ConstraintsSetup(false);
        if (interactions) interactions->GetOutFromVehicle(true);
    }
    co_await Engine::WaitSeconds{DropFromTimeOut};
}

void MotorcycleController::DeInit(Callback callbackAfterDeInit) {
    if (Engine::SceneObject* bars = helm.get()) bars->transform().SetLocalEulerAngles(helmStartRotation);
    // Taken from FrontWheelController because DismountBike empties FrontWheel, and the wheel is
    // still needed after that call.
    SimpleWheelController* front = FrontWheelController.get();
    if (front) front->WheelPoint = nullptr;
    DismountBike(DrivableVehicle.get(), MainRigidbody.get(), primordialCenterOfMass, FrontWheel, RearWheel, Brake);
    MotorInput = 0.f;
    if (front) {
        // Shows the model again that Init hid in favour of the fake wheel.
        if (front->WheelModel) front->WheelModel->SetActive(true);
        front->SetSteerAngle(0.f);
    }
    FrontWheelController = nullptr;
    if (MotorcycleFakeWheelController* fake = fakeWheel.get()) fake->PhysWheel = nullptr;
    fakeWheel = nullptr;
    CarController::DeInit(std::move(callbackAfterDeInit));
}

} // namespace Game::Vehicle
