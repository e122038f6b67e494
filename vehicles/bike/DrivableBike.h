#pragma once
// The bicycle kind of the vehicle body. It takes no damage from its contacts: a hard one throws the rider
// off instead. It plays the rider's animations itself, on an animator of its own.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class BikeTrigger;
class SimpleWheelController;

class DrivableBike : public DrivableVehicle {
    VANTAGE_COMPONENT("DrivableBike")
public:
    static constexpr float StoppedBrakeTorque = 10.f;

    Engine::Ref<Game::Vehicle::BikeTrigger> BikeTrigger;
    // The bicycle's own driver skeleton, which the rider's bones are handed to while seated.
    Engine::Ref<Engine::SceneObject> metarig;
    std::vector<Engine::Ref<SimpleWheelController>> WheelControllers;

    // A bicycle is taken from the pool as it is: the body's general set-up does not run for it.
    void Init() override {}
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    void OnCreate() override;
    void Drive(Player* driver) override;
    void GetOut() override;
    void StopVehicle() override;
    void ReleaseBrakes() override;
    void OnContactEnter(const Engine::Collision& collision) override;
    // Held upright about its own forward axis while ridden.
    void ConstraintsSetup(bool isIn) override { rollFrozen = isIn; }
    bool RollFrozen() const { return rollFrozen; }
    void OnPhysicsStep() override;

    Engine::Animator* animator() const { return GetComponent<Engine::Animator>(); }

    template <class B> static void Describe(B& t) {
        DescribeVehicle(t);
        t.Field("BikeTrigger", &DrivableBike::BikeTrigger);
        t.Field("metarig", &DrivableBike::metarig);
    }

private:
    bool rollFrozen = false;
};

} // namespace Game::Vehicle
