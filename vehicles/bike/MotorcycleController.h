#pragma once
// Rides the motorcycle the player sits on, on the car's gear model, engine pitch and brake lights: it
// drives the rear wheel, steers the front wheel and the handlebar less the faster it goes, leans the body
// into curves after the frame, pulls wheelies and stoppies with the lean axis, and throws the rider off in a
// hard impact.
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "vehicles/CarController.h"

namespace Game::Vehicle {

class MotorcycleFakeWheelController;
class MotorcycleSpecific;
class SimpleWheelController;

class MotorcycleController : public CarController {
    VANTAGE_COMPONENT("MotorcycleController")
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr float BikeMass = 500.f;
    static constexpr float DropSpeed = 15.f;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float LeanRate = 4.f;
    static constexpr float SteerSpeedRate = 0.25f;
    static constexpr float MaxAngularVelocity = 2.f;
    static constexpr float PushForce = 1000.f;

    Engine::Ref<SimpleWheelController> FrontWheel;
    Engine::Ref<SimpleWheelController> RearWheel;
    float EngineTorque = 1500.f;
    float SteerAngle = 40.f;
    float maxSpeed = 180.f;
    float Brake = 2500.f;
    float MotorInput = 0.f;
    float steerInput = 0.f;
    bool reversing = false;
    float leanInput = 0.f;
    Engine::Ref<Engine::SceneObject> helm;
    Engine::Vector3 helmStartRotation{0.f};
    Engine::Ref<Game::Vehicle::MotorcycleSpecific> motorcycleSpecific;
    float helmAngleMultiplier = 1.f;
    float leanAngle = 0.f;
    Engine::Ref<MotorcycleFakeWheelController> fakeWheel;
    Engine::Ref<SimpleWheelController> FrontWheelController;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Motorbike; }
    void Init(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    using CarController::DeInit;
    void DeInit(Callback callbackAfterDeInit) override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    // Hands the rider's arm bones to the model's handlebar IK once he sits.
    void SwithDriverModel(bool isGetin);
    // The front wheel's steering angle the current input gives at the current speed.
    float SteerAngleNow() const;
    bool AnyWheelGrounded() const;

    template <class B> static void Describe(B& t) {
        CarController::Describe(t);
        t.Field("EngineTorque", &MotorcycleController::EngineTorque);
        t.Field("SteerAngle", &MotorcycleController::SteerAngle);
        t.Field("Brake", &MotorcycleController::Brake);
    }

private:
    void ReadInputs(float dt);
    void DriveWheels();
    void Braking();
    Engine::Routine SeatRider(float seconds);
    Engine::Routine DropRoutine();
};

} // namespace Game::Vehicle
