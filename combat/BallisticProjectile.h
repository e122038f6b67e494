#pragma once
// A projectile that flies under physics with its nose along its velocity and explodes where it touches.
#include "combat/Projectile.h"

namespace Game::Weapons {

class BallisticProjectile : public Projectile {
    VANTAGE_COMPONENT("BallisticProjectile")
public:
    float finalExplosionDamage = 0.f;
    float finalExplosionForce = 0.f;

    void Detonate(const Engine::Collision* contact) override;
    void Init(Game::HitEntity* projectileOwner) override;
    void Init(Game::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction) override;
    void DeInit() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Engine::Collision& collision) override;

    template <class B> static void Describe(B& t) { DescribeProjectile(t); }

private:
    bool detonated = false;
};

} // namespace Game::Weapons
