/*
 * Runs a craft's pooled minigun and rocket launcher for one ride. TakeGuns draws them from the
 * pool, mounts them and hooks their attack events; Shooting then reads the fire buttons and sends
 * each shot through ShootFromWeapon, which asks TargetManager for the aim and folds it into the
 * forward half. The launcher's attack event moves on to the next mount, and both guns' events play
 * their sound through the controller's one audio source. ReleaseGuns ends the ride, after which
 * ShootFromWeapon does nothing because there is no craft.
 */
#include "vehicles/air/CraftGunController.h"

#include <algorithm>
#include <cmath>

#include "character/body/HitEntity.h"
#include "character/interaction/TargetManager.h"
#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "ui/controls/Controls.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/PooledGuns.h"
#include "vehicles/VehicleStatus.h"

namespace Game::Vehicle {

using Weapons::RangedWeapon;
using Weapons::RangeWeaponProjectile;

void CraftGunController::OnCreate() {
    audioSource = GetComponent<Engine::AudioSource>();
}

void CraftGunController::TakeGuns(DrivableVehicle& vehicle, HitEntity* driver, Engine::SceneObject* minigunPoint,
                                  bool minigunNeedsPoint) {
    // A pooled controller starts each ride on the first mount.
    currentLauncherPointIndex = 0;
    // Set before the guns are taken, because TakeLauncher reads the craft for its rigidbody and
    // its error message.
    craft = &vehicle;
    vehStatus = vehicle.GetVehicleStatus();
    pilot = driver;
    TakeMinigun(driver, minigunPoint, minigunNeedsPoint);
    TakeLauncher(driver);
}

void CraftGunController::TakeMinigun(HitEntity* driver, Engine::SceneObject* point, bool needsPoint) {
    Engine::SceneObject* prefab = MinigunPrefab.get();
    // A missing template simply means a craft without this gun, so nothing is logged.
    if (!prefab || (needsPoint && !point) || !PoolManager::InstanceExists()) return;
    Engine::SceneObject* taken = PoolManager::Instance().GetFromPool(*prefab);
    auto* gun = taken ? taken->GetComponent<RangedWeapon>() : nullptr;
    if (!gun) {
        Engine::Log::Error("the minigun template has no RangedWeapon", gameObject().name());
        return;
    }
    minigunInstance = taken;
    if (point) {
        MountGun(*taken, point->transform());
        gun->Muzzle = point;
    }
    gun->Init(driver);
    gun->SetWeaponOwner(driver);
    gun->InflictDamageEvent = InflictBulletHit;
    // The callback holds a bare this, so it must not be called once this controller is gone.
    gun->PerformAttackEvent = [this](Weapons::Weapon& w) { OverallWeaponAttackEvent(w); };
    gun->SetScatterCalculateFromMuzzle();
}

void CraftGunController::TakeLauncher(HitEntity* driver) {
    Engine::SceneObject* prefab = LauncherPrefab.get();
    if (!prefab || !PoolManager::InstanceExists()) return;
    // Only the first mount is required here. Later empty entries are tolerated, as Shooting checks
    // the one in turn.
    if (launcherPoints.empty() || !launcherPoints.front()) {
        Engine::Log::Error(kNoMountsError, craft ? craft->gameObject().name() : gameObject().name());
        return;
    }
    Engine::SceneObject* taken = PoolManager::Instance().GetFromPool(*prefab);
    auto* launcher = taken ? taken->GetComponent<RangeWeaponProjectile>() : nullptr;
    if (!launcher) {
        Engine::Log::Error("the launcher template has no RangeWeaponProjectile", gameObject().name());
        return;
    }
    launcherInstance = taken;
    Engine::SceneObject& first = *launcherPoints.front();
    MountGun(*taken, first.transform());
    launcher->Muzzle = &first;
    // Gives the launcher the craft's own body, taken anew each ride since a pooled launcher may
    // have served another craft.
    if (DrivableVehicle* vehicle = craft.get()) launcher->BaseRigidbody = vehicle->MainRigidbody();
    launcher->Init(driver);
    launcher->SetWeaponOwner(driver);
    // The mount advances on the launcher's own attack event, not on the button, so holding the
    // button without that event skips no mount.
    launcher->PerformAttackEvent = [this](Weapons::Weapon& w) {
        LauncherAttackEvent(w);
        OverallWeaponAttackEvent(w);
    };
    launcher->SetScatterCalculateFromMuzzle();
}

RangedWeapon* CraftGunController::Minigun() const {
    Engine::SceneObject* o = minigunInstance.get();
    return o ? o->GetComponent<RangedWeapon>() : nullptr;
}

RangeWeaponProjectile* CraftGunController::Launcher() const {
    Engine::SceneObject* o = launcherInstance.get();
    return o ? o->GetComponent<RangeWeaponProjectile>() : nullptr;
}

HitEntity* CraftGunController::Shooter() const {
    // Asked at each shot, so a change of driver during the ride changes who the shots belong to.
    if (const VehicleStatus* status = vehStatus.get())
        if (HitEntity* seated = status->GetVehicleDriver()) return seated;
    return pilot.get();
}

void CraftGunController::ReleaseGuns() {
    ReturnGunsToPool({&minigunInstance, &launcherInstance});
    craft = nullptr;
    vehStatus = nullptr;
    pilot = nullptr;
}

// --- firing ------------------------------------------------------------------------------------------------

void CraftGunController::Shooting() {
    if (Controls::GetButton(MinigunShootStateName))
        if (RangedWeapon* gun = Minigun()) ShootFromWeapon(*gun, MinigunXMaxAngle, MinigunYMaxAngle);
    if (Controls::GetButton(LauncherShootStateName))
        if (RangeWeaponProjectile* launcher = Launcher(); launcher && !launcherPoints.empty()) {
            // Wrapped again in case the list has become shorter: index 3 with two mounts uses
            // mount 1.
            const size_t index = static_cast<size_t>(currentLauncherPointIndex) % launcherPoints.size();
            // If the mount in turn is empty, the rocket leaves from the muzzle used before.
            if (launcherPoints[index]) launcher->Muzzle = launcherPoints[index];
            ShootFromWeapon(*launcher, LauncherXMaxAngle, LauncherYMaxAngle);
        }
}

Engine::Vector3 CraftGunController::LimitDirection(const Engine::Transform& body, const Engine::Vector3& direction,
                                                   float xMaxAngle, float yMaxAngle) {
    Engine::Vector3 local = body.InverseTransformDirection(direction);
    local.x = std::clamp(local.x, -xMaxAngle, xMaxAngle);
    local.y = std::clamp(local.y, -yMaxAngle, yMaxAngle);
    // An aim behind the craft is mirrored to the front rather than refused: a local (0.6, 0, -0.8)
    // becomes (0.6, 0, 0.8).
    local.z = std::fabs(local.z);
    return body.TransformDirection(local);
}

void CraftGunController::ShootFromWeapon(RangedWeapon& weapon, float xMaxAngle, float yMaxAngle) {
    DrivableVehicle* vehicle = craft.get();
    if (!vehicle) return;
    TargetManager* targets = TargetManager::Instance();
    HitEntity* shooter = Shooter();
    // The cast's unit shot direction: the limits are on a unit vector, not on metres.
    Engine::Vector3 dir = vehicle->transform().forward();
    if (targets) targets->ShootFromCamera(shooter, weapon.GetScatterVector(), dir, weapon.AttackDistance, &weapon, false);
    weapon.Attack(shooter, LimitDirection(vehicle->transform(), dir, xMaxAngle, yMaxAngle));
}

void CraftGunController::OverallWeaponAttackEvent(Weapons::Weapon& weapon) {
    weapon.PlayAttackSound(audioSource.get());
}

void CraftGunController::LauncherAttackEvent(Weapons::Weapon& /*weapon*/) {
    // An empty list would make the remainder below divide by zero. With three mounts the index
    // runs 0, 1, 2, 0.
    if (launcherPoints.empty()) return;
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
}

} // namespace Game::Vehicle
