#pragma once
// Drives the car the player sits in. Every physics step it reads the two control axes, pushes the body and
// turns it, sets the wheels' motor and brake torques, keeps a six-gear model that shapes the pull and the
// engine sound, lights the taillights and plays the brake sound while braking, holds the rear wheels on the
// hand brake and asks the body to stabilise its roll. Every frame it turns the steering wheels.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "vehicles/VehicleController.h"

namespace Game::Vehicle {

class CarSpecific;
class SimpleWheelController;
class VehicleSound;
class VehicleStatus;

class CarController : public VehicleController {
    VANTAGE_COMPONENT("CarController")
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* HandBrakeButtonName = "HandBrake";
    static constexpr float SteerMaxAngle = 30.f;
    static constexpr float EngineTorque = 30000.f;
    static constexpr float PullForce = 800000.f;
    static constexpr float RotateForce = 1000.f;
    static constexpr float StabilizationForce = 3000000.f;
    static constexpr int GearsCount = 6;
    static constexpr float BrakeTorque = 100.f;
    static constexpr float minScratchVelocity = 3.f;
    static constexpr float normalizedImpactAngle = 0.7f;
    static constexpr float lastGearOverallPercentage = 0.3f;
    static constexpr float StartPitch = 0.7f;
    static constexpr float ScratchLifetime = 1.f;

    Engine::Ref<Engine::SceneObject> ScratchParticles;
    float speed = 0.f;
    Engine::PhysicMaterial standartFrictionMaterial;
    // Brake torque of the rear (non-steering) wheels while the hand brake is held.
    float HandBrakeTorque = 800000.f;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Car; }
    void Init(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    void Animate(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    using VehicleController::DeInit;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void DeInit(Callback callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Particles(const Engine::Collision& collision) override;
    bool EnabledToExit() override;
    void Drowning() override;
    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    // Top speed in km/h: the body's, halved in reverse, times the hero's stat.
    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    // Every wheel touches the ground.
    bool OnGround() const;
    void ProceedEngineSound(int id);
    // Runs the base de-initialisation that waited for the door to close.
    void DeferredDeInit();

    int CurrentGear() const { return currGear; }
    float GearEffect() const { return gearEffect; }
    float SpeedToNextGear() const { return speedToNextGear; }
    float ShiftGearTimeOut() const { return shiftGearTimeOut; }
    float AverageSpeed() const { return averageSpeed; }
    bool IsBraking() const { return isBraking; }
    bool Inited() const { return inited; }
    bool DeInitPending() const { return deInitPending; }
    CarSpecific* Specific() const { return carSpecific.get(); }
    const std::vector<Engine::Ref<SimpleWheelController>>& ControlledWheels() const { return wheels; }
    // For tests of the gear model: the values a drive would have reached.
    void SetGearState(int gear, float effect, float timer) {
        currGear = gear;
        gearEffect = effect;
        shiftGearTimer = timer;
    }

    template <class B> static void Describe(B& t) {
        DescribeController(t);
        t.Field("ScratchParticles", &CarController::ScratchParticles);
        t.Field("standartFrictionMaterial", &CarController::standartFrictionMaterial);
        t.Field("HandBrakeTorque", &CarController::HandBrakeTorque);
        t.Operation("DeferredDeInit", &CarController::DeferredDeInit);
    }

protected:
    void SetBraking(bool braking) { isBraking = braking; }
    void SetSpeedKmh(float kmh) { speed = kmh; }

private:
    float PlayerStat(int stat) const;
    void SetWheelTorques(float throttle, float dt);
    void ApplyHandBrake(bool held);
    static Engine::Routine InvokeDeferredDeInit(float seconds, Engine::Ref<CarController> self);

    Engine::Ref<CarSpecific> carSpecific;
    Engine::Ref<VehicleStatus> vehicleStatus;
    std::vector<Engine::Ref<SimpleWheelController>> wheels;
    std::vector<Engine::Ref<SimpleWheelController>> steerWheels;
    Callback deInitAction;
    Engine::Ref<VehicleSound> vehicleSound;
    // The clips in use: the body's set, with the model's own where it has them.
    std::vector<std::shared_ptr<Engine::AudioClip>> engineSounds;
    std::shared_ptr<Engine::AudioClip> gearShiftSound;
    int currGear = 0;
    float speedToNextGear = 0.f;
    float gearEffect = 0.f;
    float shiftGearTimer = 0.f;
    float shiftGearTimeOut = 0.9f;
    float averageSpeed = 0.f;
    bool reducePitch = false;
    bool isBraking = false;
    bool inited = false;
    bool handBrake = false;
    bool deInitPending = false;
    int currentEngineClip = -1;
    // Owner of the delayed de-initialisation: not this component, so that the car's deactivation (which
    // stops the routines of everything under it) does not stop it.
    char deferredOwner = 0;
};

} // namespace Game::Vehicle
