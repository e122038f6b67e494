#pragma once
// The launcher: a ranged weapon whose shots are pooled physical projectiles (rockets, shells) instead of
// hitscan rays. Vehicle and mech guns fire it along a direction; the hero's through the crosshair. A
// projectile leaves the muzzle with the carrier's velocity added, so a rocket fired from a moving craft does
// not fall behind it.
#include "combat/RangedWeapon.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Weapons {

class HomingProjectile;

class RangeWeaponProjectile : public RangedWeapon {
    VANTAGE_COMPONENT("RangeWeaponProjectile")
public:
    // Closer than this the projectile would burst inside the shooter: the blow lands at once.
    static constexpr float MinDistanceForShoot = 1.f;
    static constexpr float kFallbackAimDistance = 100.f;

    Engine::Ref<Engine::SceneObject> Projectile;
    float ProjectileSpeedRate = 50.f;
    float CurveRate = 0.f;
    Engine::Ref<Engine::Rigidbody> BaseRigidbody;

    void Attack(HitEntity* owner) override;
    void Attack(HitEntity* owner, const Engine::Vector3& direction) override;
    using RangedWeapon::Attack;
    // A homing rocket that flies to the point and waits there until it touches something.
    void HomingAttack(HitEntity* owner, const Engine::Vector3& targetPosition);
    // A homing rocket that follows the entity. Aimed at the shooter himself it is spent without a launch.
    void HomingAttack(HitEntity* owner, HitEntity* target);

    template <class B> static void Describe(B& t) {
        RangedWeapon::Describe(t);
        t.Field("Projectile", &RangeWeaponProjectile::Projectile);
        t.Field("ProjectileSpeedRate", &RangeWeaponProjectile::ProjectileSpeedRate);
        t.Field("CurveRate", &RangeWeaponProjectile::CurveRate);
        t.Field("BaseRigidbody", &RangeWeaponProjectile::BaseRigidbody);
    }

private:
    Engine::Vector3 CarrierVelocity() const;
    void Launch(HitEntity* owner, const Engine::Vector3& direction);
    HomingProjectile* LaunchHoming();
    void PointBlank(const CastResult& cast, const Engine::Vector3& at, const Engine::Vector3& dir);
    void MuzzleFlash();
};

} // namespace Game::Weapons
