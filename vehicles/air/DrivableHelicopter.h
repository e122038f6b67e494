/*
 * Holds what must outlast a single ride: the rotor speed, its limit and the mounts for the guns.
 * HelicopterController reads and writes the rotor speed through the public accessors while it
 * flies the craft, and the body takes over when the controller is gone. The scene references may
 * be empty; the code that uses them checks first.
 */
#pragma once
// The helicopter's body: it stays in the world, spins its rotors down when nobody flies it, lets its drag
// follow the rotor speed and, while driven, carries a pooled gun controller on its mounts.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class HelicopterGunController;

class DrivableHelicopter : public DrivableVehicle {
    VANTAGE_COMPONENT("DrivableHelicopter")
public:
    static constexpr const char* WaterLayerName = "Water";
    // -1 means not looked up yet; OnCreate replaces it.
    static inline int waterLayerNumber = -1;

    Engine::Ref<Engine::SceneObject> GunController;
    Engine::Ref<Engine::SceneObject> MinigunPoint;
    // Copied by the gun controller at the start of a ride, leaving out empty entries.
    std::vector<Engine::Ref<Engine::SceneObject>> RocketsPoints;
    Engine::Ref<Engine::SceneObject> BigBlade;
    Engine::Ref<Engine::SceneObject> SmallBlade;
    Engine::Ref<Engine::SceneObject> AdditionalObstacles;
    // The drag at full rotor speed; lower speeds get a proportional share.
    float RigidbodyMaxDrag = 1.f;

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void OnCreate() override;
    void Init() override;
    void Drive(Player* driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    void OnPhysicsStep() override;

    // Nobody flying it counts as grounded.
    bool IsGrounded() const;
    bool IsGroundedForExit() const override { return IsGrounded(); }
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    // Stores the value unchecked, so callers keep it in range; BladesControl, for one, clamps it
    // before calling.
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    float MaxBladeRotateSpeed() const { return maxBladeRotateSpeed; }
    HelicopterGunController* Guns() const { return gunControllerLocal.get(); }

    template <class B> static void Describe(B& t) {
        DescribeVehicle(t);
        t.Field("GunController", &DrivableHelicopter::GunController);
        t.Field("MinigunPoint", &DrivableHelicopter::MinigunPoint);
        t.Field("RocketsPoints", &DrivableHelicopter::RocketsPoints);
        t.Field("BigBlade", &DrivableHelicopter::BigBlade);
        t.Field("SmallBlade", &DrivableHelicopter::SmallBlade);
        t.Field("AdditionalObstacles", &DrivableHelicopter::AdditionalObstacles);
        t.Field("RigidbodyMaxDrag", &DrivableHelicopter::RigidbodyMaxDrag);
    }

private:
    void Blades();
    void BladesSound();

    // Serves both as the angle passed to Rotate on each physics step and as the value compared
    // with the controller's take-off threshold.
    float bladesRotateSpeed = 0.f;
    // Taken from the controller prefab in OnCreate; 0 means unknown and must not be divided by.
    float maxBladeRotateSpeed = 0.f;
    Engine::Ref<HelicopterGunController> gunControllerLocal;
    Engine::Ref<Engine::AudioSource> bladesAudioSource;
};

} // namespace Game::Vehicle
