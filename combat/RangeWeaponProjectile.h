#pragma once
// The ranged weapon that fires physical projectiles: rocket and grenade launchers and the heavy guns of
// vehicles. A shot takes a projectile from the pool at the muzzle and throws it along the aim, on top of
// the carrying vehicle's own velocity.
#include "combat/RangedWeapon.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Weapons {

class RangeWeaponProjectile : public RangedWeapon {
    VANTAGE_COMPONENT("RangeWeaponProjectile")
public:
    // Metres: an aim point closer than this is hit at once, without a projectile.
    static constexpr float MinDistanceForShoot = 1.f;

    Engine::Ref<Engine::SceneObject> Projectile;
    float ProjectileSpeedRate = 50.f;
    // Upward part added to the launch direction.
    float CurveRate = 0.f;
    // The carrying vehicle's body, whose velocity the projectile inherits.
    Engine::Ref<Engine::Rigidbody> BaseRigidbody;

    using RangedWeapon::Attack;
    void Attack(HitEntity* owner) override;
    void Attack(HitEntity* owner, const Engine::Vector3& direction) override;

    template <class B> static void Describe(B& t) {
        RangedWeapon::Describe(t);
        t.Field("Projectile", &RangeWeaponProjectile::Projectile);
        t.Field("ProjectileSpeedRate", &RangeWeaponProjectile::ProjectileSpeedRate);
        t.Field("CurveRate", &RangeWeaponProjectile::CurveRate);
    }

private:
    Engine::Vector3 CarrierVelocity() const;
    void Launch(const Engine::Vector3& direction);
    void AfterLaunch(HitEntity* owner);
};

} // namespace Game::Weapons
