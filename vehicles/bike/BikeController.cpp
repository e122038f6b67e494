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
#include "vehicles/bike/DrivableBike.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

void BikeController::Init(Game::Vehicle::DrivableVehicle* drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    if (!drivableVehicle) return;
    FrontWheel = nullptr;
    RearWheel = nullptr;
    Engine::Rigidbody* body = MainRigidbody.get();
    if (body) body->mass = BikeMass;
    drivableVehicle->ConstraintsSetup(true);
    const Engine::SceneObject& root = body ? body->gameObject() : drivableVehicle->gameObject();
    for (SimpleWheelController* w : root.GetComponentsInChildren<SimpleWheelController>(true))
        (w->IsSteeringWheel ? FrontWheel : RearWheel) = w;
    animatorController = GetComponent<BikeAnimatorController>();
    if (BikeAnimatorController* anim = animatorController.get()) {
        auto* bike = dynamic_cast<DrivableBike*>(drivableVehicle);
        anim->Init(bike ? bike->animator() : nullptr);
    }
    maxSpeed = drivableVehicle->MaxSpeed * PlayerStatMultiplier(player.get(), StatsList::DrivingMaxSpeed);
    MotorInput = steerInput = leanInput = 0.f;
    reversing = brakingNow = false;
    IsInitialized = true;
}

void BikeController::DeInit(Callback callbackAfterDeInit) {
    if (Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get()) vehicle->ConstraintsSetup(false);
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->centerOfMass = primordialCenterOfMass;
    MotorInput = 0.f;
    if (SimpleWheelController* rear = RearWheel.get()) {
        rear->SetMotorTorque(0.f);
        rear->SetBrakeTorque(Brake);
    }
    if (SimpleWheelController* front = FrontWheel.get()) front->SetBrakeTorque(Brake);
    FrontWheel = nullptr;
    RearWheel = nullptr;
    if (BikeAnimatorController* anim = animatorController.get()) anim->DeInit();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

bool BikeController::AnyWheelGrounded() const {
    const SimpleWheelController* front = FrontWheel.get();
    const SimpleWheelController* rear = RearWheel.get();
    return (front && front->IsGrounded()) || (rear && rear->IsGrounded());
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
    reversing = MotorInput < 0.f && forward < 0.f;
}

void BikeController::Pedal(float dt) {
    Game::Player* hero = player.get();
    if (!hero) return;
    CharacterStat& stamina = hero->stats.stamina;
    if (MotorInput > 0.f)
        stamina.SetAmount(-dt * StaminaPerSecond);
    else
        stamina.DoFixedUpdate();
    if (stamina.Current <= TiredStamina && MotorInput > 0.f) MotorInput = 0.f;
}

void BikeController::Lean() {
    if (std::fabs(leanInput) <= 0.3f || MotorInput <= 0.f) return;
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->AddRelativeTorque(Math::Right * (leanInput * 5000.f));
}

void BikeController::DriveWheels() {
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    Speed = vehicle ? vehicle->Speed() : 0.f;
    if (SimpleWheelController* front = FrontWheel.get()) front->SetSteerAngle(SteerAngle * steerInput);
    SimpleWheelController* rear = RearWheel.get();
    if (!rear) return;
    if (Speed > maxSpeed)
        rear->SetMotorTorque(0.f);
    else if (!reversing)
        rear->SetMotorTorque(EngineTorque * std::clamp(MotorInput, 0.f, 1.f));
    else
        rear->SetMotorTorque(std::fabs(Speed) < 10.f ? EngineTorque * MotorInput / 5.f : 0.f);
}

void BikeController::Braking() {
    SimpleWheelController* front = FrontWheel.get();
    SimpleWheelController* rear = RearWheel.get();
    const float m = std::fabs(MotorInput);
    float frontBrake = 0.f, rearBrake = 0.f;
    brakingNow = false;
    if (m <= 0.05f) {
        frontBrake = rearBrake = Brake / 25.f;
    } else if (MotorInput < 0.f && !reversing) {
        brakingNow = true;
        frontBrake = Brake * m / 5.f;
        rearBrake = Brake * m;
    }
    if (front) front->SetBrakeTorque(frontBrake);
    if (rear) rear->SetBrakeTorque(rearBrake);
}

void BikeController::Jump() {
    SimpleWheelController* rear = RearWheel.get();
    Engine::WheelHit hit;
    if (!rear || !rear->GetGroundHit(hit)) return;
    if (Game::Player* hero = player.get()) hero->stats.stamina.SetAmount(-StaminaPerJump);
    if (Engine::Rigidbody* body = MainRigidbody.get()) body->AddForce(Math::Up * jumpForce);
}

void BikeController::OnAfterFrame() {
    if (!IsInitialized || !AnyWheelGrounded()) return;
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get();
    if (!vehicle) return;
    const Engine::Vector3 e = transform().eulerAngles();
    vehicle->transform().SetEulerAngles(Engine::Vector3(e.x, e.y, 0.f));
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    if (std::fabs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void BikeController::DropFrom() {
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(DropRoutine());
}

Engine::Routine BikeController::DropRoutine() {
    crashed = true;
    co_await Engine::WaitSeconds{DropFromTimeOut};
    if (!IsInitialized) co_return;
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    Game::Player* hero = player.get();
    if (hero) {
        Engine::Transform& t = hero->transform();
        if (transform().up().y < 0.4f) t.SetPosition(t.position() + Math::Up * 2.f);
        t.SetParent(nullptr, true);
        if (interactions) interactions->SwitchSkeletons(false, false);
        hero->ResetRotation();
        Engine::SceneObject* ragdoll = nullptr;
        hero->ReplaceOnRagdoll(true, ragdoll, false);
        if (ragdoll) {
            const Engine::Vector3 e = ragdoll->transform().eulerAngles();
            ragdoll->transform().SetEulerAngles(Engine::Vector3(e.x, e.y, 0.f));
        }
    }
    if (Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.get()) vehicle->ConstraintsSetup(false);
    if (interactions) interactions->GetOutFromVehicle(true);
}

} // namespace Game::Vehicle
