#pragma once
// Rides the bicycle the player sits on. Every frame the rider pedals with the throttle axis at the cost of
// stamina, steers the front wheel, pulls a wheelie with the lean axis, brakes and jumps; after the frame the
// bicycle is held upright while a wheel touches the ground. A hard impact, a contact in the air or anything
// entering the rider's sensor zone throws the rider off.
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "vehicles/VehicleController.h"

namespace Game::Vehicle {

class BikeAnimatorController;
class SimpleWheelController;

class BikeController : public VehicleController {
    VANTAGE_COMPONENT("BikeController")
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr const char* JumpAxisName = "Jump";
    static constexpr float BikeMass = 500.f;
    static constexpr float DropSpeed = 10.f;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float StaminaPerSecond = 1.f;
    static constexpr float StaminaPerJump = 3.f;
    static constexpr float jumpForce = 160000.f;
    static constexpr float MaxAngularVelocity = 2.f;
    // At or below this much stamina the rider cannot pedal.
    static constexpr float TiredStamina = 10.f;

    Engine::Ref<SimpleWheelController> FrontWheel;
    Engine::Ref<SimpleWheelController> RearWheel;
    float EngineTorque = 1500.f;
    float SteerAngle = 40.f;
    float Speed = 0.f;
    float maxSpeed = 180.f;
    float Brake = 2500.f;
    float MotorInput = 0.f;
    float steerInput = 0.f;
    float leanInput = 0.f;
    bool brakingNow = false;
    bool crashed = false;
    bool reversing = false;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Bicycle; }
    void Init(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(Callback callbackAfterDeInit) override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    // With the rear wheel on the ground: a push up, paid in stamina (which stops at 0).
    void Jump();

    template <class B> static void Describe(B& t) {
        DescribeController(t);
        t.Field("EngineTorque", &BikeController::EngineTorque);
        t.Field("SteerAngle", &BikeController::SteerAngle);
        t.Field("Brake", &BikeController::Brake);
    }

private:
    void ReadInputs();
    void Pedal(float dt);
    void Lean();
    void DriveWheels();
    void Braking();
    bool AnyWheelGrounded() const;
    Engine::Routine DropRoutine();

    Engine::Ref<BikeAnimatorController> animatorController;
};

} // namespace Game::Vehicle
