#pragma once
// The car kind of the vehicle body: its wheels and their mode switch, a roll stabilisation worked from the
// wheels' suspension travel, a ground check that also works on simulated wheels, and door animations that
// play while nobody drives the car.
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class SimpleWheelController;

class DrivableCar : public DrivableVehicle {
    VANTAGE_COMPONENT("DrivableCar")
public:
    static constexpr const char* kNoWheelsError = "Drivable car without wheels";
    static constexpr float StoppedBrakeTorque = 10.f;
    static constexpr float FirstClearanceRay = 2.f;
    static constexpr float ClearanceMargin = 0.1f;
    static constexpr float PlainDoorAnimationTime = 1.f;

    // All layers until the first car is created, then the terrain layer alone.
    static inline std::uint32_t terrainLayerMask = 0xFFFFFFFFu;

    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    void OnCreate() override;
    void Init() override;
    void DeInit() override;
    bool IsAbleToEnter() override;
    void Drive(Player* driver) override;
    void StopVehicle() override;
    void OnContactEnter(const Engine::Collision& collision) override;
    void OnCollisionSpecific(const Engine::Collision& collision) override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    void SwitchWheelState(bool useWheelCollider) override;
    void ReleaseBrakes() override;

    const std::vector<Engine::Ref<SimpleWheelController>>& CarWheels() const { return wheels; }
    bool DoorLocked() const { return whileDoorOpenLock; }
    float ClearanceHeight() const { return clearanceHeight; }
    VehicleSpecific* BorrowedSpecific() const { return vehicleSpecific.get(); }

    template <class B> static void Describe(B& t) {
        DescribeVehicle(t);
        t.Field("HasEnterAnim", &DrivableCar::HasEnterAnim);
        t.Field("HasExitAnim", &DrivableCar::HasExitAnim);
    }

private:
    void ReturnBorrowedSpecific();
    void OnBorrowedReturned(Engine::SceneObject& returned);
    Engine::Routine DoorAnimation(float seconds, Engine::Ref<Engine::SceneObject> borrowed);

    Engine::Ref<VehicleSpecific> vehicleSpecific;
    bool whileDoorOpenLock = false;
    std::vector<Engine::Ref<SimpleWheelController>> wheels;
    float clearanceHeight = -1.f;
};

} // namespace Game::Vehicle
