/*
 * Puts a plane on top of the shared DrivableVehicle life cycle by overriding its create, drive,
 * get-out, obstacle and physics-step hooks. Engine power comes in from outside through
 * SetEnginePower, while propeller speed is private and can only be read. The gun controller's
 * template is a described field; the instance in use sits in a separate private reference.
 */
#pragma once
// The plane's body: it stays in the world, spins its propeller and runs its engine sound from the power
// the flight controller sets, and, while flown, carries a pooled gun controller.
#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class AircraftGunController;

class DrivableAircraft : public DrivableVehicle {
    VANTAGE_COMPONENT("DrivableAircraft")
public:
    static constexpr const char* WaterLayerName = "Water";
    // Static, so one value is shared by all planes; it starts at -1, which is no layer index.
    static inline int waterLayerNumber = -1;

    Engine::Ref<Engine::AudioSource> EngineSound;
    Engine::Ref<Engine::SceneObject> CameraPos;
    Engine::Ref<Engine::WheelCollider> steerWheel;
    Engine::Ref<Engine::SceneObject> propeller;
    float maxPropellerSpeed = 10.f;
    float propellerTimeToFullSpeed = 3.f;
    // An unarmed plane leaves it empty.
    Engine::Ref<Engine::SceneObject> GunController;

    VehicleType GetVehicleType() const override { return VehicleType::Aircraft; }
    void OnCreate() override;
    void Drive(Player* driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    void OnPhysicsStep() override;

    void SetEnginePower(float value);
    void PilotLoss();
    bool IsGrounded() const;
    // Leaving the plane follows the same ground test as the rest of the code, so a change to
    // IsGrounded also changes when the pilot may get out.
    bool IsGroundedForExit() const override { return IsGrounded(); }
    float EnginePower() const { return enginePower; }
    float PropellerSpeed() const { return propellerSpeed; }
    // Null while no gun controller is held, so callers must check it.
    AircraftGunController* Guns() const { return gunControllerLocal.get(); }

    template <class B> static void Describe(B& t) {
        DescribeVehicle(t);
        t.Field("EngineSound", &DrivableAircraft::EngineSound);
        t.Field("CameraPos", &DrivableAircraft::CameraPos);
        t.Field("steerWheel", &DrivableAircraft::steerWheel);
        t.Field("propeller", &DrivableAircraft::propeller);
        t.Field("maxPropellerSpeed", &DrivableAircraft::maxPropellerSpeed);
        t.Field("propellerTimeToFullSpeed", &DrivableAircraft::propellerTimeToFullSpeed);
        t.Field("GunController", &DrivableAircraft::GunController);
    }

private:
    void PropellerControll();
    void SoundControl();
    bool PlayerIsTransformer() const;

    float propellerSpeed = 0.f;
    float enginePower = 0.f;
    Engine::Ref<AircraftGunController> gunControllerLocal;
};

} // namespace Game::Vehicle
