/*
 * Moves a projectile along straight legs by setting its position each physics step, or leaves it
 * to its rigid body in the simple form. The Init overloads choose the mode: the ones with a point
 * or a target go through StartHoming and fly two legs, the others set isSimple. homingToFirstPos
 * and homingToTarget say which leg is under way, and homingStep is the distance covered on it from
 * startPosition. A contact deals the direct hit, then Detonate spawns the blast and DeInit gives
 * the object back to the pool, so each Init must reset the flight state for the next use.
 */
#include "combat/HomingProjectile.h"

#include "combat/Explosion.h"
#include "core/pool/PoolManager.h"
#include "engine/math/Math.h"
#include "engine/time/Clock.h"
#include "npc/BodyPartDamageReciever.h"

namespace Game::Weapons {

namespace Math = Engine::Math;

namespace {

// Linear interpolation with the fraction clamped to [0, 1]; a leg of no length is already at its end.
Engine::Vector3 Along(const Engine::Vector3& from, const Engine::Vector3& to, float travelled) {
    // The zero check keeps the division sound when both ends coincide. Otherwise 2 travelled on a
    // leg of 8 gives the fraction 0.25, and travelling past 8 still gives the end point.
    const float length = Math::Distance(from, to);
    return length > 0.f ? Math::Lerp(from, to, travelled / length) : to;
}

} // namespace

// Lookups run only while a reference is empty, so a pooled object keeps its parts between flights.
// A RigidBody that is already assigned is not replaced.
void HomingProjectile::FindParts() {
    if (!rigidbody) rigidbody = GetComponent<Engine::Rigidbody>();
    if (!RigidBody) RigidBody = rigidbody;
    if (!sphereCollider) sphereCollider = GetComponent<Engine::SphereCollider>();
}

void HomingProjectile::Init(Game::HitEntity* projectileOwner) {
    Init(projectileOwner, 0.f, KeepTemplateValue, DamageType::Explosion, 0.f);
}

// ExplosionDamage stays as it is, since the explosion argument is not used in this form.
void HomingProjectile::Init(Game::HitEntity* projectileOwner, float /*explosionMaxDamage*/,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    FindParts();
    startPosition = transform().position();
    currentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    // -1 keeps the template's damage here too: a direct hit of -1 would heal.
    ProjectileDamage = KeepOr(projectileDamage, ProjectileDamage);
    currentTargetPos = transform().position() + FirstPoint;
    homingStep = 0.f;
    homingToFirstPos = true;
    homingToTarget = false;
    haveTarget = false;
    havePosition = true;
    isSimple = true;
    // The sphere starts off so that the launcher is not touched at the muzzle; OnPhysicsStep turns
    // it on once the projectile is SimpleArmDistance away from startPosition.
    if (Engine::SphereCollider* sphere = sphereCollider.get()) sphere->SetEnabled(false);
}

void HomingProjectile::StartHoming(Game::HitEntity* projectileOwner, float explosionMaxDamage,
                                   float projectileDamage, DamageType damageType, float damageReduction) {
    currentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    ExplosionDamage = KeepOr(explosionMaxDamage, ExplosionDamage);
    ProjectileDamage = KeepOr(projectileDamage, ProjectileDamage);
    FindParts();
    const Engine::Transform& t = transform();
    startPosition = t.position();
    // FirstPoint is read in the projectile's own axes: (0, 1, 5) means one up and five ahead of
    // wherever it faces at launch.
    currentTargetPos =
        startPosition + t.right() * FirstPoint.x + t.up() * FirstPoint.y + t.forward() * FirstPoint.z;
    homingStep = 0.f;
    homingToFirstPos = true;
    homingToTarget = false;
    haveTarget = false;
    havePosition = false;
    isSimple = false;
    if (Engine::SphereCollider* sphere = sphereCollider.get()) sphere->SetEnabled(false);
}

void HomingProjectile::Init(const Engine::Vector3& position, Game::HitEntity* projectileOwner,
                            float explosionMaxDamage, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    StartHoming(projectileOwner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // Set after StartHoming, which clears havePosition and haveTarget; the other way round the
    // destination would be lost.
    endPosition = position;
    havePosition = true;
}

void HomingProjectile::Init(Game::HitEntity* target, Game::HitEntity* projectileOwner,
                            float explosionMaxDamage, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    StartHoming(projectileOwner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // A body part is swapped for the entity it reroutes to, so the flight follows the whole body.
    // A null target passes the cast harmlessly and leaves haveTarget false, so nothing here moves
    // the projectile after the first leg.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(target); part && part->RerouteEntity)
        target = part->RerouteEntity.get();
    currentTarget = target;
    haveTarget = target != nullptr;
}

void HomingProjectile::OnPhysicsStep() {
    const float dt = Engine::Time::deltaTime();
    Engine::Transform& t = transform();
    if (isSimple) {
        if (Engine::SphereCollider* sphere = sphereCollider.get();
            sphere && !sphere->enabled() && Math::Distance(t.position(), startPosition) >= SimpleArmDistance)
            sphere->SetEnabled(true);
        return;
    }
    if (homingToFirstPos) {
        // With Speed 10 and a step of 0.02 s the leg grows by 0.2, so a first point 1 away is
        // reached in about five steps.
        homingStep += dt * Speed;
        t.SetPosition(Along(startPosition, currentTargetPos, homingStep));
        t.LookAt(currentTargetPos);
        if (Math::Distance(t.position(), currentTargetPos) <= FirstPointReach) {
            homingToFirstPos = false;
            homingToTarget = true;
            // The second leg is measured from here, so both its start and its distance must be
            // reset together. LegToTarget then runs in this same step, because the check below
            // sees homingToTarget already set.
            startPosition = t.position();
            homingStep = 0.f;
            if (Engine::SphereCollider* sphere = sphereCollider.get()) sphere->SetEnabled(true);
        }
    }
    if (homingToTarget) LegToTarget(dt);
}

void HomingProjectile::LegToTarget(float dt) {
    Engine::Transform& t = transform();
    if (haveTarget) {
        Game::HitEntity* target = currentTarget.get();
        // The target went away: fly on to where it was last aimed at and wait there.
        if (!target) {
            haveTarget = false;
            return;
        }
        homingStep += dt * Speed;
        // The aim is taken anew each step while startPosition stays put. After 4 travelled towards
        // an aim 10 away the fraction is 0.4; if the target then stands 20 away it is 0.2, still 4
        // from the start. The projectile therefore swings with the target instead of jumping
        // ahead.
        const Engine::Vector3 aim = target->transform().position() + target->NPCShootVectorOffset();
        t.SetPosition(Along(startPosition, aim, homingStep));
        t.LookAt(target->transform().position());
        return;
    }
    if (havePosition) {
        t.LookAt(endPosition);
        homingStep += dt * Speed;
        t.SetPosition(Along(startPosition, endPosition, homingStep));
        // Arrival only ends the scripted motion. It does not detonate; that is left to a contact
        // or an outside call.
        if (Math::Distance(t.position(), endPosition) <= EndPointReach) havePosition = false;
    }
}

void HomingProjectile::OnContactEnter(const Engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || deIniting) return;
    // The direct hit comes before Detonate, which ends in DeInit and clears currentOwner. A
    // contact with no entity or no contact points deals no direct hit but still detonates.
    if (Game::HitEntity* hit = TouchedEntity(collision); hit && !collision.contacts.empty()) {
        const Engine::ContactPoint& first = collision.contacts.front();
        hit->OnHit(DamageType::Explosion, currentOwner.get(), ProjectileDamage, first.point, first.normal,
                   0.f, false);
    }
    Detonate(&collision);
}

void HomingProjectile::Detonate(const Engine::Collision* /*contact*/) {
    if (deIniting) return;
    // The blast takes its position and owner from this projectile, so it is spawned before DeInit.
    // Without a prefab or a pool the projectile goes without a blast.
    if (Engine::SceneObject* prefab = ExplosionPrefab.get(); prefab && PoolManager::InstanceExists()) {
        Engine::SceneObject* blast =
            PoolManager::Instance().GetFromPool(*prefab, transform().position(), Math::Identity());
        if (auto* explosion = blast->GetComponent<Explosion>())
            explosion->Init(currentOwner.get(), ExplosionDamage, ExplosionRange, {});
    }
    DeInit();
}

void HomingProjectile::DeInit() {
    // The launcher's before-return callback calls DeInit too, while this very return is under way.
    if (deIniting) return;
    deIniting = true;
    // Launch adds its push to whatever velocity the body has, so speed left over from this flight
    // would carry into the next one.
    if (Engine::Rigidbody* body = rigidbody.get()) {
        body->SetVelocity(Engine::Vector3(0.f));
        body->SetAngularVelocity(Engine::Vector3(0.f));
    }
    if (Engine::SphereCollider* sphere = sphereCollider.get()) sphere->SetEnabled(false);
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&gameObject());
    homingToFirstPos = homingToTarget = haveTarget = havePosition = false;
    isSimple = false;
    currentOwner = nullptr;
    deIniting = false;
}

} // namespace Game::Weapons
