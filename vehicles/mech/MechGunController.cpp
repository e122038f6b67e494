/*
 * Takes two guns and a launcher from the object pool in Init, hangs them on the mech's mount
 * points, and fires them from button input until DeInit gives them back. A frame goes from OnFrame
 * through Shooting to Launch and FireGuns, which fetch the weapon components, ask Shooter who is
 * firing, aim through TargetManager and call Attack. The weapons then call back into the two
 * attack events for sound and reload. currentMech acts as the switch: while it is null, OnFrame
 * does nothing.
 */
#include "vehicles/mech/MechGunController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/body/HitEntity.h"
#include "character/interaction/TargetManager.h"
#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "ui/controls/Controls.h"
#include "vehicles/PooledGuns.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/mech/DrivableMech.h"
#include "vehicles/mech/MechControlPanel.h"

namespace Game::Mech {

namespace Math = Engine::Math;
using Weapons::RangedWeapon;
using Weapons::RangeWeaponProjectile;

namespace {

// Gives null for an unset template and when no pool exists, so the callers handle a failed take
// and a template without the right component in one test.
Engine::SceneObject* Take(const Engine::Ref<Engine::SceneObject>& prefab) {
    if (!prefab || !PoolManager::InstanceExists()) return nullptr;
    return PoolManager::Instance().GetFromPool(*prefab);
}

} // namespace

void MechGunController::OnCreate() {
    audioSource = GetComponent<Engine::AudioSource>();
}

// The mech, driver and status are stored before the weapons are set up, because InitLauncher and
// InitRangedWeapons read currentMech and call Shooter. A null mech leaves the present state as it
// is. Without a registered panel the indicator is null and the weapons are mounted all the same.
void MechGunController::Init(DrivableMech* drivableMech, HitEntity* driver) {
    if (!drivableMech) return;
    currentMech = drivableMech;
    driver_ = driver;
    vehStatus = drivableMech->GetVehicleStatus();
    MechControlPanel* panel = MechControlPanel::Registered();
    RechargeIndicator = panel ? panel->ReloadIndicator.get() : nullptr;
    InitLauncher();
    InitRangedWeapons();
}

HitEntity* MechGunController::Shooter() const {
    if (HitEntity* given = driver_.get()) return given;
    const Vehicle::VehicleStatus* status = vehStatus.get();
    return status ? status->GetVehicleDriver() : nullptr;
}

void MechGunController::InitLauncher() {
    DrivableMech* mech = currentMech.get();
    Engine::SceneObject* point = mech ? mech->LauncherPoint1.get() : nullptr;
    // An unset template simply means no launcher and passes silently; only a template without a
    // mount point is logged.
    if (!LauncherPrefab) return;
    if (!point) {
        Engine::Log::Error("the mech has no LauncherPoint1: its launcher is left off", mech->gameObject().name());
        return;
    }
    Engine::SceneObject* taken = Take(LauncherPrefab);
    auto* launcher = taken ? taken->GetComponent<RangeWeaponProjectile>() : nullptr;
    if (!launcher) {
        Engine::Log::Error("the launcher template has no RangeWeaponProjectile", gameObject().name());
        return;
    }
    rangeWeaponProjectile = taken;
    // The launcher hangs from the parent of the mount point, or from the point itself when that
    // has no parent. The point then serves as the muzzle.
    Engine::Transform* parent = point->transform().parent();
    Vehicle::MountGun(*taken, parent ? *parent : point->transform());
    launcher->Muzzle = point;
    launcher->BaseRigidbody = mech->MainRigidbody();
    HitEntity* owner = Shooter();
    launcher->Init(owner);
    launcher->SetWeaponOwner(owner);
    launcher->PerformAttackEvent = [this](Weapons::Weapon& w) { WeaponAttackEvent(w); };
}

void MechGunController::InitRangedWeapons() {
    DrivableMech* mech = currentMech.get();
    if (!mech || !RangedWeaponPrefab) return;
    HitEntity* owner = Shooter();
    const Engine::Ref<Engine::SceneObject>* points[] = {&mech->LasergunPoint1, &mech->LasergunPoint2};
    Engine::Ref<Engine::SceneObject>* held[] = {&rangedWeapon1, &rangedWeapon2};
    // Each gun is set up on its own, so a missing mount or component skips that gun and the other
    // can still be mounted.
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* point = points[i]->get();
        if (!point) {
            Engine::Log::Error("the mech lacks a gun mount (LasergunPoint" + std::to_string(i + 1) + ")",
                               mech->gameObject().name());
            continue;
        }
        Engine::SceneObject* taken = Take(RangedWeaponPrefab);
        auto* gun = taken ? taken->GetComponent<RangedWeapon>() : nullptr;
        if (!gun) {
            Engine::Log::Error("the gun template has no RangedWeapon", gameObject().name());
            continue;
        }
        *held[i] = taken;
        Vehicle::MountGun(*taken, point->transform());
        gun->Muzzle = point;
        gun->Init(owner);
        gun->SetWeaponOwner(owner);
        gun->InflictDamageEvent = Vehicle::InflictBulletHit;
        // One shot sound serves both guns.
        if (i == 0) gun->PerformAttackEvent = [this](Weapons::Weapon& w) { OverallWeaponAttackEvent(w); };
        gun->SetScatterCalculateFromMuzzle();
    }
}

// Index 0 means the first gun and any other value the second. Callers must expect null, since a
// gun that could not be mounted leaves its slot empty.
RangedWeapon* MechGunController::Gun(int index) const {
    const Engine::Ref<Engine::SceneObject>& held = index == 0 ? rangedWeapon1 : rangedWeapon2;
    Engine::SceneObject* o = held.get();
    return o ? o->GetComponent<RangedWeapon>() : nullptr;
}

RangeWeaponProjectile* MechGunController::Launcher() const {
    Engine::SceneObject* o = rangeWeaponProjectile.get();
    return o ? o->GetComponent<RangeWeaponProjectile>() : nullptr;
}

void MechGunController::DeInit() {
    // The weapons go back while the other references still stand. Dropping driver_ and vehStatus
    // afterwards keeps Shooter from naming the last driver.
    Vehicle::ReturnGunsToPool({&rangedWeapon1, &rangedWeapon2, &rangeWeaponProjectile});
    currentMech = nullptr;
    vehStatus = nullptr;
    driver_ = nullptr;
    RechargeIndicator = nullptr;
}

void MechGunController::OnFrame() {
    if (!currentMech) return;
    Shooting();
}

void MechGunController::Shooting() {
    // The two buttons are tested separately, so one frame can fire both kinds of weapon. The gauge
    // is read last, after any launch of the same frame.
    if (Controls::GetButton(SecondWeaponShootStateName)) Launch();
    if (Controls::GetButton(FirstWeaponShootStateName)) FireGuns();
    if (Engine::Image* gauge = RechargeIndicator.get())
        if (const RangeWeaponProjectile* launcher = Launcher()) gauge->fillAmount = launcher->GetRechargeStatus();
}

// The launcher is free of the sector.
void MechGunController::Launch() {
    RangeWeaponProjectile* launcher = Launcher();
    TargetManager* targets = TargetManager::Instance();
    DrivableMech* mech = currentMech.get();
    if (!launcher || !mech) return;
    HitEntity* owner = Shooter();
    // The muzzle's forward is the starting direction, and it remains the direction of the shot
    // when there is no TargetManager.
    Engine::Vector3 dir = launcher->CustomMuzzle().forward();
    if (targets) targets->ShootFromCamera(owner, launcher->GetScatterVector(), dir, launcher->AttackDistance, launcher,
                                          false);
    launcher->SetWeaponOwner(owner);
    launcher->Attack(owner, dir);
}

void MechGunController::FireGuns() {
    TargetManager* targets = TargetManager::Instance();
    HitEntity* owner = Shooter();
    Engine::Vector3 dirs[2];
    RangedWeapon* guns[2] = {Gun(0), Gun(1)};
    // Both aims are settled before either gun attacks, so the first shot cannot disturb the second
    // aim. The sector is then tested for each gun's own direction, and one gun may fire while the
    // other holds.
    for (int i = 0; i < 2; ++i) {
        if (!guns[i]) continue;
        dirs[i] = guns[i]->CustomMuzzle().forward();
        if (targets) targets->ShootFromCamera(owner, guns[i]->GetScatterVector(), dirs[i], guns[i]->AttackDistance,
                                              guns[i], false);
    }
    for (int i = 0; i < 2; ++i) {
        if (!guns[i] || !DirectionPermittedForShooting(dirs[i])) continue;
        guns[i]->SetWeaponOwner(owner);
        guns[i]->Attack(owner, dirs[i]);
    }
}

// The permitted sector lies about the body's back axis.
bool MechGunController::DirectionPermittedForShooting(const Engine::Vector3& shootingDirection) const {
    if (!LimitedShotDirections) return true;
    const DrivableMech* mech = currentMech.get();
    if (!mech) return false;
    const Engine::Vector3 n = Math::Normalized(shootingDirection);
    const Engine::Vector3 forward = mech->transform().forward();
    const float c = Math::Dot(forward, n);
    // The sideways angle from the body's axis, in degrees. The clamp keeps rounding from pushing
    // the sine past 1, where asin gives NaN.
    const float a = std::asin(std::clamp(Math::Cross(n, forward).y, -1.f, 1.f)) * 57.29578f;
    const float limit = static_cast<float>(PermittedAngleForShooting);
    // The sine alone cannot tell front from back, so the dot product must also be at most -0.2.
    // With a level body and a limit of 25, a level shot 20 degrees off the back axis has c = -0.94
    // and an angle of 20 in size, and passes. At 30 degrees off it fails on the angle, and
    // straight ahead it fails on c = 1 although its angle is 0.
    return c <= -0.2f && a >= -limit && a <= limit;
}

// Every launch starts the launcher's reload.
void MechGunController::WeaponAttackEvent(Weapons::Weapon& weapon) {
    // The event hands over the base weapon type, so the cast is what reaches RechargeCall; a
    // weapon of another type would only play its sound.
    if (auto* launcher = dynamic_cast<RangeWeaponProjectile*>(&weapon)) launcher->RechargeCall();
    weapon.PlayAttackSound(audioSource.get());
}

void MechGunController::OverallWeaponAttackEvent(Weapons::Weapon& weapon) {
    weapon.PlayAttackSound(audioSource.get());
}

} // namespace Game::Mech
