#pragma once
// A walking war machine. The hero boards it at once, hidden; while driven its rotation is held to yaw and a
// pooled gun controller sits on its mounts. Its animation, not its physics, moves it.
#include "vehicles/DrivableVehicle.h"

namespace Game::Mech {

class MechAnimationController;
class MechGunController;

class DrivableMech : public Vehicle::DrivableVehicle {
    VANTAGE_COMPONENT("DrivableMech")
public:
    Engine::Ref<Engine::SceneObject> GunControllerPrefab;
    Engine::Ref<MechAnimationController> AnimationController;
    Engine::Ref<Engine::SceneObject> rotatedPart;
    Engine::Ref<Engine::SceneObject> LasergunPoint1;
    Engine::Ref<Engine::SceneObject> LasergunPoint2;
    Engine::Ref<Engine::SceneObject> LauncherPoint1;

    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    void Init() override;
    void DeInit() override;
    void Drive(Player* driver) override;
    void GetOut() override;

    // Holds the body upright (only yaw free) or lets it go.
    void FreezeRotation(bool freeze);
    MechGunController* GunController() const { return gunControll.get(); }

    template <class B> static void Describe(B& t) {
        DescribeVehicle(t);
        t.Field("GunControllerPrefab", &DrivableMech::GunControllerPrefab);
        t.Field("AnimationController", &DrivableMech::AnimationController);
        t.Field("rotatedPart", &DrivableMech::rotatedPart);
        t.Field("LasergunPoint1", &DrivableMech::LasergunPoint1);
        t.Field("LasergunPoint2", &DrivableMech::LasergunPoint2);
        t.Field("LauncherPoint1", &DrivableMech::LauncherPoint1);
    }

private:
    Engine::Ref<MechGunController> gunControll;
};

} // namespace Game::Mech
