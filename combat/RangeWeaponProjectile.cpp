#include "combat/RangeWeaponProjectile.h"

#include "character/interaction/TargetManager.h"
#include "combat/Explosion.h"
#include "combat/Projectile.h"
#include "combat/effects/VisualEffectsManager.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"

namespace Game::Weapons {

namespace Math = Engine::Math;

Engine::Vector3 RangeWeaponProjectile::CarrierVelocity() const {
    const Engine::Rigidbody* carrier = BaseRigidbody.get();
    return carrier ? carrier->velocity() : Engine::Vector3(0.f);
}

void RangeWeaponProjectile::Launch(const Engine::Vector3& direction) {
    Engine::SceneObject* prefab = Projectile.get();
    if (!prefab || !PoolManager::InstanceExists()) {
        if (!prefab) Engine::Log::Error("RangeWeaponProjectile: no Projectile template", gameObject().name());
        return;
    }
    Weapons::Projectile::Launch(*prefab, WeaponOwner(), CustomMuzzle().position(), direction, ProjectileSpeedRate,
                                CurveRate, Damage, WeaponDamageType, DefenceIgnorence, CarrierVelocity());
}

void RangeWeaponProjectile::AfterLaunch(HitEntity* owner) {
    if (VisualEffectsManager* effects = VisualEffectsManager::Instance())
        effects->EmitParentedEffect(MuzzleFireType, CustomMuzzle());
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::Attack(HitEntity* owner) {
    if (!PrepareAttack()) return;
    TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    Engine::Vector3 dir(0.f);
    const CastResult cast = targets->ShootFromCamera(owner, GetScatterVector(), dir, AttackDistance, this, true);
    const bool hitSomething = cast.TargetObject != nullptr;
    Engine::Vector3 target = cast.HitPosition;
    if (!hitSomething)
        if (Engine::Camera* camera = targets->Camera.get()) target = camera->transform().position() + dir * 100.f;
    Engine::SceneObject* prefab = Projectile.get();
    if (cast.RayLength < MinDistanceForShoot && prefab) {
        // Point-blank: the projectile's own damage and blast act at once.
        const auto* shell = prefab->GetComponent<Weapons::Projectile>();
        if (shell) {
            if (HitEntity* victim = cast.HitEntity.get())
                victim->OnHit(shell->HitDamageType, WeaponOwner(), shell->ProjectileDamage, target, dir, 0.f, false);
            if (shell->ExplosionPrefab && PoolManager::InstanceExists()) {
                Engine::SceneObject* blast =
                    PoolManager::Instance().GetFromPool(*shell->ExplosionPrefab, target, Math::Identity());
                if (auto* explosion = blast ? blast->GetComponent<Explosion>() : nullptr)
                    explosion->Init(WeaponOwner(), shell->ExplosionDamage, shell->ExplosionRange, shell->ExplosionForce, {});
            }
        }
    } else {
        const Engine::Transform& muzzle = CustomMuzzle();
        Engine::Vector3 v = target - muzzle.position();
        if (Math::Dot(v, muzzle.forward()) < 0.f) v = dir;
        Launch(v);
    }
    AfterLaunch(owner);
}

void RangeWeaponProjectile::Attack(HitEntity* owner, const Engine::Vector3& direction) {
    if (!PrepareAttack()) return;
    Launch(direction);
    AfterLaunch(owner);
}

} // namespace Game::Weapons
