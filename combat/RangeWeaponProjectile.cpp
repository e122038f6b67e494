/*
 * Turns a trigger pull into a pooled projectile, or into an immediate hit and blast when the aimed
 * surface is too close. An attack first passes the inherited PrepareAttack, which checks the gun's
 * state and spends the round, so the private steps after it assume a paid shot. Straight shots go
 * through Launch; homing ones take a rocket from LaunchHoming and must then Init it with a target.
 * The muzzle flash and the noise alarm close the attack.
 */
#include "combat/RangeWeaponProjectile.h"

#include "character/body/HitEntity.h"
#include "character/interaction/TargetManager.h"
#include "combat/Explosion.h"
#include "combat/HomingProjectile.h"
#include "combat/Projectile.h"
#include "combat/effects/VisualEffectsManager.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"

namespace Game::Weapons {

namespace Math = Engine::Math;

// Without a BaseRigidbody the result is zero, so the projectile keeps only its own launch speed.
Engine::Vector3 RangeWeaponProjectile::CarrierVelocity() const {
    const Engine::Rigidbody* carrier = BaseRigidbody.get();
    return carrier ? carrier->velocity() : Engine::Vector3(0.f);
}

// The crosshair ray starts at the camera but the projectile at the muzzle, so the shot is aimed
// anew from the muzzle at the point the camera found.
void RangeWeaponProjectile::Attack(HitEntity* owner) {
    if (!PrepareAttack()) return;
    TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    Engine::Vector3 dir(0.f);
    const CastResult cast = targets->ShootFromCamera(owner, GetScatterVector(), dir, AttackDistance, this, true);
    // With nothing hit there is no point to aim at, so one is taken 100 units along dir from the
    // camera ray's origin.
    const Engine::Vector3 target =
        cast.TargetObject ? cast.HitPosition
                          : targets->GetCameraScreenPointToRay().origin + dir * kFallbackAimDistance;
    // A ray of 0.6 lands at once; one of exactly 1 is still launched.
    if (cast.RayLength < MinDistanceForShoot) {
        PointBlank(cast, target, dir);
    } else {
        Engine::Transform& muzzle = CustomMuzzle();
        // For a muzzle at z = 2 facing +z and a target at z = 1.5, v is -0.5 along z and its dot
        // product with forward is negative, so dir is flown instead.
        Engine::Vector3 v = target - muzzle.position();
        // A point behind the muzzle (the camera sees past the gun) would send the rocket backwards.
        if (Math::Dot(v, muzzle.forward()) < 0.f) v = dir;
        Launch(owner, v);
    }
    MuzzleFlash();
    OnShootAlarm(owner, nullptr);
}

// The direction is flown as given, with no scatter and no close-range check.
void RangeWeaponProjectile::Attack(HitEntity* owner, const Engine::Vector3& direction) {
    if (!PrepareAttack()) return;
    Launch(owner, direction);
    MuzzleFlash();
    OnShootAlarm(owner, nullptr);
}

// The owner argument is ignored: the projectile is credited to WeaponOwner().
void RangeWeaponProjectile::Launch(HitEntity* /*owner*/, const Engine::Vector3& direction) {
    Engine::SceneObject* prefab = Projectile.get();
    if (!prefab) {
        Engine::Log::Error("the launcher has no Projectile template", gameObject().name());
        return;
    }
    if (!PoolManager::InstanceExists()) return;
    // The Weapons:: qualifier is needed because inside this class the plain name Projectile means
    // the template field, not the type.
    Weapons::Projectile::Launch(*prefab, WeaponOwner(), CustomMuzzle().position(), direction,
                                ProjectileSpeedRate, CurveRate, Damage, WeaponDamageType, DefenceIgnorence,
                                CarrierVelocity());
}

void RangeWeaponProjectile::HomingAttack(HitEntity* owner, const Engine::Vector3& targetPosition) {
    if (!PrepareAttack()) return;
    // A failed launch gives null and skips Init, but the round stays spent and the flash and alarm
    // still follow.
    if (HomingProjectile* rocket = LaunchHoming())
        rocket->Init(targetPosition, WeaponOwner(), Weapons::Projectile::KeepTemplateValue, Damage, WeaponDamageType, DefenceIgnorence);
    MuzzleFlash();
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(HitEntity* owner, HitEntity* target) {
    // The shot is paid for before the target is looked at, as any other trigger pull.
    if (!PrepareAttack()) return;
    // This exit also skips the flash and the alarm. A null owner does not stop the launch.
    if (owner && owner == target) return;
    if (HomingProjectile* rocket = LaunchHoming())
        rocket->Init(target, WeaponOwner(), Weapons::Projectile::KeepTemplateValue, Damage, WeaponDamageType, DefenceIgnorence);
    MuzzleFlash();
    OnShootAlarm(owner, target);
}

// The rocket comes back placed at the muzzle but without a target or damage; the caller must Init
// it.
HomingProjectile* RangeWeaponProjectile::LaunchHoming() {
    Engine::SceneObject* prefab = Projectile.get();
    if (!prefab) {
        Engine::Log::Error("the launcher has no Projectile template", gameObject().name());
        return nullptr;
    }
    // The template is checked before the pool is touched, so an unsuitable one never takes an
    // object out.
    if (!prefab->GetComponent<HomingProjectile>()) {
        Engine::Log::Error("the launcher's Projectile template " + prefab->name() + " has no HomingProjectile",
                           gameObject().name());
        return nullptr;
    }
    if (!PoolManager::InstanceExists()) return nullptr;
    PoolManager& pool = PoolManager::Instance();
    const Engine::Transform& muzzle = CustomMuzzle();
    Engine::SceneObject* object = pool.GetFromPool(*prefab, muzzle.position(), muzzle.rotation());
    auto* rocket = object ? object->GetComponent<HomingProjectile>() : nullptr;
    if (!rocket) return nullptr;
    // Registered before the caller's Init, so the rocket is undone on its way back to the pool.
    // The handler finds the component on the returned object and captures nothing.
    pool.AddBeforeReturnEvent(object, PoolEvent(rocket, [](Engine::SceneObject& returned) {
                                  if (auto* p = returned.GetComponent<HomingProjectile>()) p->DeInit();
                              }));
    return rocket;
}

// The template's own hit and blast, where the shot ended.
void RangeWeaponProjectile::PointBlank(const CastResult& cast, const Engine::Vector3& at,
                                       const Engine::Vector3& dir) {
    // No projectile is taken from the pool here; the numbers are read straight from the template,
    // so the weapon's own Damage plays no part.
    Engine::SceneObject* prefab = Projectile.get();
    const Weapons::Projectile* values = prefab ? prefab->GetComponent<Weapons::Projectile>() : nullptr;
    if (!values) return;
    if (HitEntity* victim = cast.HitEntity.get())
        victim->OnHit(values->HitDamageType, WeaponOwner(), values->ProjectileDamage, at, dir, 0.f, false);
    // The blast does not depend on a victim: a shot into a near wall still explodes.
    Engine::SceneObject* blast = values->ExplosionPrefab.get();
    if (!blast || !PoolManager::InstanceExists()) return;
    Engine::SceneObject* e = PoolManager::Instance().GetFromPool(*blast, at, Math::Identity());
    if (Explosion* explosion = e ? e->GetComponent<Explosion>() : nullptr)
        explosion->Init(WeaponOwner(), values->ExplosionDamage, values->ExplosionRange, values->ExplosionForce, {});
}

// Only the muzzle fire is shown, without the base class's tracers, as the projectile is itself
// visible in flight.
void RangeWeaponProjectile::MuzzleFlash() {
    if (VisualEffectsManager* effects = VisualEffectsManager::Instance())
        effects->EmitParentedEffect(MuzzleFireType, CustomMuzzle());
}

} // namespace Game::Weapons
