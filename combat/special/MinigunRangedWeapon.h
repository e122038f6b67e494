#pragma once
// A gun whose barrels must be turning fast enough before it fires: asking it to fire spins them up, and
// they slow down again a second after the last shot's cooldown is over. Putting it away stops them.
#include "combat/RangedWeapon.h"

namespace Game::Weapons {

class MinigunRangedWeapon : public RangedWeapon {
    VANTAGE_COMPONENT("MinigunRangedWeapon")
public:
    Engine::Ref<Engine::SceneObject> RotatedObject;
    // Its up axis is the spin axis; without it the barrels turn about their own x axis.
    Engine::Ref<Engine::SceneObject> RotationAxisY;
    // Degrees per physics step the barrels need before a shot.
    float RotateToShooting = 10.f;
    // Spin gained or lost per second.
    float CrankingCounter = 1.f;
    float currentRotateSpeed = 0.f;

    bool AtSpeed() const { return currentRotateSpeed > RotateToShooting; }

    RangedAttackState GetRangedAttackState() override;
    void DeInit() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        RangedWeapon::Describe(t);
        t.Field("RotatedObject", &MinigunRangedWeapon::RotatedObject);
        t.Field("RotationAxisY", &MinigunRangedWeapon::RotationAxisY);
        t.Field("RotateToShooting", &MinigunRangedWeapon::RotateToShooting);
        t.Field("CrankingCounter", &MinigunRangedWeapon::CrankingCounter);
    }
};

} // namespace Game::Weapons
