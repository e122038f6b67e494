#pragma once
// A projectile flown by script: straight to a first point ahead, then to a target entity (following it)
// or a target point (stopping there), exploding where it touches. The simple form flies on its own
// rigid body, its contact sphere off until it is clear of the launcher.
#include "combat/Projectile.h"
#include "engine/physics/Colliders.h"

namespace Game::Weapons {

class HomingProjectile : public Projectile {
    VANTAGE_COMPONENT("HomingProjectile")
public:
    static constexpr float SimpleArmDistance = 1.2f;
    static constexpr float FirstPointReach = 0.1f;
    static constexpr float EndPointReach = 0.01f;

    Engine::Vector3 FirstPoint{0.f};
    float Speed = 10.f;

    void Detonate(const Engine::Collision* contact) override;
    void Init(Game::HitEntity* projectileOwner) override;
    void Init(Game::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction) override;
    // Flies to the point.
    void Init(const Engine::Vector3& position, Game::HitEntity* projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction);
    // Flies to the entity (the whole NPC for a body part).
    void Init(Game::HitEntity* target, Game::HitEntity* projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction);
    void DeInit() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Engine::Collision& collision) override;

    bool HomingToFirstPos() const { return homingToFirstPos; }
    bool HomingToTarget() const { return homingToTarget; }
    bool HaveTarget() const { return haveTarget; }
    bool HavePosition() const { return havePosition; }
    bool IsSimple() const { return isSimple; }
    Game::HitEntity* CurrentTarget() const { return currentTarget.get(); }
    const Engine::Vector3& CurrentTargetPos() const { return currentTargetPos; }

    template <class B> static void Describe(B& t) {
        DescribeProjectile(t);
        t.Field("FirstPoint", &HomingProjectile::FirstPoint);
        t.Field("Speed", &HomingProjectile::Speed);
    }

private:
    void FindParts();
    void StartHoming(Game::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
                     DamageType damageType, float damageReduction);
    void LegToTarget(float dt);

    float homingStep = 0.f;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Game::HitEntity> currentOwner;
    Engine::Vector3 currentTargetPos{0.f};
    Engine::Vector3 endPosition{0.f};
    Engine::Vector3 startPosition{0.f};
    Engine::Ref<Game::HitEntity> currentTarget;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    Engine::Ref<Engine::SphereCollider> sphereCollider;
    bool isSimple = false;
    // DeInit is under way (it gives the object back, and the launcher's callback calls DeInit again).
    bool deIniting = false;
};

} // namespace Game::Weapons
