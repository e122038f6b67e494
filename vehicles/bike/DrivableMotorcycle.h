#pragma once
// The motorcycle kind of the vehicle body. Its roll is frozen while someone rides it and let go when the
// rider is gone, so a riderless motorcycle falls over. An NPC rider is thrown off by any damage or by a
// crash; the hero by a hard impact (the controller's part).
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class BikeTrigger;
class SimpleWheelController;

class DrivableMotorcycle : public DrivableVehicle {
    VANTAGE_COMPONENT("DrivableMotorcycle")
public:
    // Normal impact speed (m/s) above which an NPC rider falls off.
    static constexpr float SpeedForDrop = 5.f;
    // Push per point of damage given to a hit NPC rider.
    static constexpr float DamageForDropMultipler = 0.003f;
    static constexpr float StoppedBrakeTorque = 400.f;

    Engine::Ref<Game::Vehicle::BikeTrigger> BikeTrigger;
    std::vector<Engine::Ref<SimpleWheelController>> wheels;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool HasExitAnimation() const override { return true; }
    bool HasEnterAnimation() const override { return true; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void ApplyStabilization(float /*force*/) override {}
    void OnDriverStatusDamageEvent(float damage, HitEntity* owner) override;
    void SetDummyDriver(Game::Vehicle::DummyDriver* driver) override;
    void OnCreate() override;
    void Init() override;
    void DeInit() override;
    bool IsAbleToEnter() override;
    void ConstraintsSetup(bool isIn) override;
    void Drive(Player* driver) override;
    void SteerStabilization(float steer) override;
    void GetOut() override;
    void StopVehicle() override;
    void OnContactEnter(const Engine::Collision& collision) override;
    void OnCollisionSpecific(const Engine::Collision& collision) override;
    void SwitchWheelState(bool useWheelCollider) override;
    Engine::Vector3 GetExitPosition(bool toLeft) override;
    bool IsDoorBlockedOffset(std::uint32_t blockedLayerMask, const Engine::Vector3& driver, Engine::Vector3& offset,
                             bool horizontalCheckOnly) override;
    void ReleaseBrakes() override;
    void OnPhysicsStep() override;
    bool RollFrozen() const { return rollFrozen; }
    bool ThrowOffRider(HitEntity* disturber, const Engine::Vector3& direction) override;

    template <class B> static void Describe(B& t) {
        DescribeVehicle(t);
        t.Field("BikeTrigger", &DrivableMotorcycle::BikeTrigger);
    }

private:
    // The rider is gone: the roll is let go so the motorcycle can fall over.
    void LetGo();
    // Throws a seated NPC rider off; false when none sits.
    bool DropDummyRider(HitEntity* disturber, const Engine::Vector3& direction);

    Engine::Subscription riderDamage;
    bool rollFrozen = false;
};

} // namespace Game::Vehicle
