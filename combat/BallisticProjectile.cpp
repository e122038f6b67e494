/*
 * Carries a pooled projectile through one flight: Init arms it and works out the blast strength,
 * each physics step turns it along its path, and the first contact deals the direct hit and then
 * detonates it. The blast is a separate pooled object that receives the owner and the final
 * values. The detonated flag allows one blast per Init.
 */
#include "combat/BallisticProjectile.h"

#include "character/player/PlayerManager.h"
#include "combat/Explosion.h"
#include "combat/VisualEffectsService.h"
#include "core/pool/PoolManager.h"
#include "vehicles/PlayerStats.h"

namespace Game::Weapons {

void BallisticProjectile::Init(Game::HitEntity* projectileOwner) {
    Init(projectileOwner, 0.f, KeepTemplateValue, DamageType::Explosion, 0.f);
}

void BallisticProjectile::Init(Game::HitEntity* projectileOwner, float explosionMaxDamage,
                               float projectileDamage, DamageType damageType, float damageReduction) {
    gameObject().SetActive(true);
    if (!RigidBody) RigidBody = GetComponent<Engine::Rigidbody>();
    detonated = false;
    CurrentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    ExplosionDamage = KeepOr(explosionMaxDamage, ExplosionDamage);
    ProjectileDamage = KeepOr(projectileDamage, ProjectileDamage);
    // The final values restart from the base on each Init, so the hero's multipliers never pile up
    // on a reused projectile: a force of 1000 at 1.2 gives 1200 every time, not 1440 on the second
    // shot.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    PlayerManager* players = PlayerManager::Instance();
    const Player* hero = players ? players->Player.get() : nullptr;
    if (hero && projectileOwner == hero) {
        finalExplosionDamage *= Vehicle::PlayerStatMultiplier(hero, StatsList::ExplosionDamageMult);
        finalExplosionForce *= Vehicle::PlayerStatMultiplier(hero, StatsList::ExplosionForceMult);
    }
    if (IVisualEffects* effects = IVisualEffects::Instance())
        effects->PlayTrailedEffect(TrailType, TrailNode());
}

void BallisticProjectile::OnPhysicsStep() {
    Engine::Rigidbody* body = RigidBody.get();
    if (!body) return;
    const Engine::Vector3 v = body->velocity();
    // A zero velocity has no direction, so a resting projectile keeps its last facing.
    if (v != Engine::Vector3(0.f)) transform().SetForward(v);
}

void BallisticProjectile::OnContactEnter(const Engine::Collision& collision) {
    if (detonated) return;
    // The direct hit needs a contact point for its position and normal; without one it is skipped,
    // but the projectile still detonates.
    if (Game::HitEntity* hit = TouchedEntity(collision); hit && !collision.contacts.empty()) {
        const Engine::ContactPoint& first = collision.contacts.front();
        hit->OnHit(HitDamageType, CurrentOwner.get(), ProjectileDamage, first.point, first.normal,
                   DefenceIgnorance, false);
    }
    Detonate(&collision);
}

void BallisticProjectile::Detonate(const Engine::Collision* /*contact*/) {
    if (detonated) return;
    // Set before the blast, because the explosion does all its damage inside its Init and may lead
    // back here.
    detonated = true;
    if (!PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    if (Engine::SceneObject* prefab = ExplosionPrefab.get()) {
        Engine::SceneObject* blast =
            pool.GetFromPool(*prefab, transform().position(), Engine::Math::Identity());
        if (auto* explosion = blast->GetComponent<Explosion>())
            explosion->Init(CurrentOwner.get(), finalExplosionDamage, ExplosionRange, finalExplosionForce,
                            {});
    }
    pool.ReturnToPool(&gameObject());
}

void BallisticProjectile::DeInit() {
    if (Engine::Rigidbody* body = RigidBody.get()) {
        // Clears the motion so that the next flight does not start with this one's speed and spin.
        body->SetVelocity(Engine::Vector3(0.f));
        body->SetAngularVelocity(Engine::Vector3(0.f));
    }
    CurrentOwner = nullptr;
    if (IVisualEffects* effects = IVisualEffects::Instance())
        effects->StopTrailedEffect(TrailType, TrailNode());
    gameObject().SetActive(false);
}

} // namespace Game::Weapons
