#pragma once
// A physical projectile of rocket and grenade launchers and of vehicle guns: a pooled object that flies,
// hits what it touches and sets off a pooled explosion. In the five-argument Init, -1 for a damage keeps
// the template's value.
#include <string>

#include "character/body/DamageType.h"
#include "character/body/HitEntity.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

class Projectile : public Engine::Component {
public:
    static constexpr float KeepTemplateValue = -1.f;

    Engine::Ref<Engine::Rigidbody> RigidBody;
    Engine::Ref<Game::HitEntity> CurrentOwner;
    Engine::Ref<Engine::SceneObject> ExplosionPrefab;
    DamageType HitDamageType = DamageType::Bullet;
    float ExplosionRange = 0.f;
    float ExplosionDamage = 0.f;
    float ExplosionForce = 0.f;
    float ProjectileDamage = 0.f;
    float DefenceIgnorance = 0.f;
    std::string TrailType = "Trailed_Effect/Projectile_Trail/Projectile_Medium";
    Engine::Ref<Engine::SceneObject> Nozzle;

    virtual void Detonate(const Engine::Collision* contact) = 0;
    virtual void Init(Game::HitEntity* projectileOwner) = 0;
    virtual void Init(Game::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) = 0;
    virtual void DeInit() = 0;

    // A projectile from the pool at `position` flying along `direction`, the way launchers fire: set up
    // with the shooter and the weapon's damage, its DeInit run before it goes back to the pool, and given
    // the velocity (direction + up x curve) x speed on top of the carrier's.
    static Projectile* Launch(Engine::SceneObject& prefab, Game::HitEntity* owner,
                              const Engine::Vector3& position, const Engine::Vector3& direction, float speed,
                              float curveRate, float damage, DamageType damageType, float defenceReduction,
                              const Engine::Vector3& carrierVelocity = Engine::Vector3(0.f));

    // -1 keeps the template's value.
    static float KeepOr(float value, float templateValue) {
        return value == KeepTemplateValue ? templateValue : value;
    }

    template <class B> static void DescribeProjectile(B& t) {
        t.Field("ExplosionPrefab", &Projectile::ExplosionPrefab);
        t.Field("HitDamageType", &Projectile::HitDamageType);
        t.Field("ExplosionRange", &Projectile::ExplosionRange);
        t.Field("ExplosionDamage", &Projectile::ExplosionDamage);
        t.Field("ExplosionForce", &Projectile::ExplosionForce);
        t.Field("ProjectileDamage", &Projectile::ProjectileDamage);
        t.Field("DefenceIgnorance", &Projectile::DefenceIgnorance);
        t.Field("TrailType", &Projectile::TrailType);
        t.Field("Nozzle", &Projectile::Nozzle);
    }

protected:
    Engine::Transform& TrailNode() { return Nozzle ? Nozzle->transform() : transform(); }
    // The entity on the touched collider's object, if any.
    static Game::HitEntity* TouchedEntity(const Engine::Collision& collision);
};

} // namespace Game::Weapons
