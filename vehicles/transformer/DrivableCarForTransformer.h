#pragma once
// The car form of a transforming robot: a car the robot is in at once, without animations, that works on
// the robot's health while the robot rides it and on a health of its own otherwise.
#include "progression/CharacterStat.h"
#include "vehicles/DrivableCar.h"

namespace Game::Vehicle {

class DrivableCarForTransformer : public DrivableCar {
    VANTAGE_COMPONENT("DrivableCarForTransformer")
public:
    static constexpr float DamagePerDrow = 10.f;
    static constexpr float waterDepth = -14.f;

    bool IsAbleToEnter() override { return true; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    void OnCreate() override;
    void Init() override;
    void OnPhysicsStep() override;

    // The authored health is put aside before the robot's is lent, and given back before the car returns
    // to the pool, so the pool's refill fills the car's own health and never the robot's.
    void KeepOwnHealth();
    void TakeOwnHealth();
    const CharacterStat& OwnHealth() const { return ownHealth; }

    template <class B> static void Describe(B& t) { DrivableCar::Describe(t); }

private:
    HitEntity* Driver() const;

    CharacterStat ownHealth;
    bool ownHealthKept = false;
};

} // namespace Game::Vehicle
