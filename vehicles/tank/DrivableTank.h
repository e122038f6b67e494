#pragma once
// The tank kind of the vehicle body: two rows of wheels under the tracks, the turret with its own body on a
// hinge, the gun and its muzzle. The driver sits hidden inside; while the player drives, a pooled turret
// controller aims and fires the gun.
#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class TankGunController;

class DrivableTank : public DrivableVehicle {
    VANTAGE_COMPONENT("DrivableTank")
public:
    static constexpr float RunOverDamage = 100.f;
    // Each row needs this many wheels: the turn helper reads the third of each.
    static constexpr size_t MinWheelsPerRow = 3;

    Engine::Ref<Engine::SceneObject> GunController;
    // What holds it while nobody drives; the wheels' units want a heavy tank's template to raise it.
    float StoppedBrakeTorque = 10.f;
    std::vector<Engine::Ref<Engine::SceneObject>> WheelTransformLeft, WheelTransformsRight;
    std::vector<Engine::Ref<Engine::WheelCollider>> WheelCollidersLeft, WheelCollidersRight;
    std::vector<Engine::Ref<Engine::SceneObject>> UselessGearTransformsLeft, UselessGearTransformsRight;
    std::vector<Engine::Ref<Engine::SceneObject>> TrackBoneTransformsLeft, TrackBoneTransformsRight;
    Engine::Ref<Engine::Renderer> TrackObjectLeft, TrackObjectRight;
    Engine::Ref<Engine::SceneObject> ExhaustGasPoint;
    Engine::Ref<Engine::SceneObject> Tower, MainGun, MainGunOut;
    Engine::Ref<TankGunController> gunControll;

    void OnCreate() override;
    void DeInit() override;
    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void Drive(Player* driver) override;
    void GetOut() override;
    void StopVehicle() override;
    void ReleaseBrakes() override;
    void OnCollisionSpecific(const Engine::Collision& collision) override;

    template <class B> static void Describe(B& t) {
        DescribeVehicle(t);
        t.Field("GunController", &DrivableTank::GunController);
        t.Field("StoppedBrakeTorque", &DrivableTank::StoppedBrakeTorque);
        t.Field("WheelTransformLeft", &DrivableTank::WheelTransformLeft);
        t.Field("WheelTransformsRight", &DrivableTank::WheelTransformsRight);
        t.Field("WheelCollidersLeft", &DrivableTank::WheelCollidersLeft);
        t.Field("WheelCollidersRight", &DrivableTank::WheelCollidersRight);
        t.Field("UselessGearTransformsLeft", &DrivableTank::UselessGearTransformsLeft);
        t.Field("UselessGearTransformsRight", &DrivableTank::UselessGearTransformsRight);
        t.Field("TrackBoneTransformsLeft", &DrivableTank::TrackBoneTransformsLeft);
        t.Field("TrackBoneTransformsRight", &DrivableTank::TrackBoneTransformsRight);
        t.Field("TrackObjectLeft", &DrivableTank::TrackObjectLeft);
        t.Field("TrackObjectRight", &DrivableTank::TrackObjectRight);
        t.Field("ExhaustGasPoint", &DrivableTank::ExhaustGasPoint);
        t.Field("Tower", &DrivableTank::Tower);
        t.Field("MainGun", &DrivableTank::MainGun);
        t.Field("MainGunOut", &DrivableTank::MainGunOut);
    }

private:
    void ReturnGun();
};

} // namespace Game::Vehicle
