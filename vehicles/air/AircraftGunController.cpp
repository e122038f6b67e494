#include "vehicles/air/AircraftGunController.h"

#include "character/body/HitEntity.h"
#include "character/interaction/TargetManager.h"
#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "ui/controls/Controls.h"
#include "vehicles/VehicleController.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/air/DrivableAircraft.h"
#include "vehicles/air/HelicopterGunController.h"
#include "vehicles/air/OldAircraftController.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;
using Weapons::RangedWeapon;
using Weapons::RangeWeaponProjectile;

namespace {

void Mount(Engine::SceneObject& weapon, Engine::SceneObject& point) {
    weapon.transform().SetParent(&point.transform(), false);
    weapon.transform().SetLocalPosition(Engine::Vector3(0.f));
    weapon.transform().SetLocalRotation(Math::Identity());
}

} // namespace

void AircraftGunController::OnCreate() {
    audioSource = GetComponent<Engine::AudioSource>();
}

void AircraftGunController::Init(DrivableAircraft* aircraft, HitEntity* driver) {
    if (!aircraft) return;
    // A pooled controller starts each ride on the first mount.
    currentLauncherPointIndex = 0;
    currentAircraft = aircraft;
    oldAircraftController = dynamic_cast<OldAircraftController*>(aircraft->Controller());
    vehStatus = aircraft->GetVehicleStatus();
    pilot = driver;
    TakeMinigun(driver);
    TakeLauncher(driver);
}

void AircraftGunController::TakeMinigun(HitEntity* driver) {
    Engine::SceneObject* prefab = MinigunPrefab.get();
    if (!prefab || !PoolManager::InstanceExists()) return;
    Engine::SceneObject* taken = PoolManager::Instance().GetFromPool(*prefab);
    auto* gun = taken ? taken->GetComponent<RangedWeapon>() : nullptr;
    if (!gun) {
        Engine::Log::Error("the minigun template has no RangedWeapon", gameObject().name());
        return;
    }
    minigunInstance = taken;
    if (Engine::SceneObject* point = MinigunPoint.get()) {
        Mount(*taken, *point);
        gun->Muzzle = point;
    }
    gun->Init(driver);
    gun->SetWeaponOwner(driver);
    gun->InflictDamageEvent = [this](Weapons::Weapon& w, HitEntity* owner, HitEntity* victim, const Engine::Vector3& at,
                                     const Engine::Vector3& along, float reduction) {
        InflictDamageEvent(w, owner, victim, at, along, reduction);
    };
    gun->PerformAttackEvent = [this](Weapons::Weapon& w) { OverallWeaponAttackEvent(w); };
    gun->SetScatterCalculateFromMuzzle();
}

void AircraftGunController::TakeLauncher(HitEntity* driver) {
    Engine::SceneObject* prefab = LauncherPrefab.get();
    if (!prefab || !PoolManager::InstanceExists()) return;
    if (launcherPoints.empty() || !launcherPoints.front()) {
        Engine::Log::Error(kNoMountsError, currentAircraft ? currentAircraft->gameObject().name() : gameObject().name());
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
    Mount(*taken, first);
    launcher->Muzzle = &first;
    if (currentAircraft) launcher->BaseRigidbody = currentAircraft->MainRigidbody();
    launcher->Init(driver);
    launcher->SetWeaponOwner(driver);
    launcher->PerformAttackEvent = [this](Weapons::Weapon& w) {
        LauncherAttackEvent(w);
        OverallWeaponAttackEvent(w);
    };
    launcher->SetScatterCalculateFromMuzzle();
}

RangedWeapon* AircraftGunController::Minigun() const {
    Engine::SceneObject* o = minigunInstance.get();
    return o ? o->GetComponent<RangedWeapon>() : nullptr;
}

RangeWeaponProjectile* AircraftGunController::Launcher() const {
    Engine::SceneObject* o = launcherInstance.get();
    return o ? o->GetComponent<RangeWeaponProjectile>() : nullptr;
}

HitEntity* AircraftGunController::Shooter() const {
    if (const VehicleStatus* status = vehStatus.get())
        if (HitEntity* seated = status->GetVehicleDriver()) return seated;
    return pilot.get();
}

void AircraftGunController::DeInit() {
    PoolManager* pool = PoolManager::InstanceExists() ? &PoolManager::Instance() : nullptr;
    for (Engine::Ref<Engine::SceneObject>* held : {&minigunInstance, &launcherInstance}) {
        Engine::SceneObject* o = held->get();
        *held = nullptr;
        if (!o) continue;
        if (auto* weapon = o->GetComponent<RangedWeapon>()) {
            weapon->DeInit();
            weapon->InflictDamageEvent = nullptr;
            weapon->PerformAttackEvent = nullptr;
        }
        if (pool) pool->ReturnToPool(o);
    }
    currentAircraft = nullptr;
    oldAircraftController = nullptr;
    vehStatus = nullptr;
    pilot = nullptr;
}

// --- firing ------------------------------------------------------------------------------------------------

bool AircraftGunController::ReadyToFire() const {
    const DrivableAircraft* plane = currentAircraft.get();
    const VehicleController* flight = plane ? plane->Controller() : nullptr;
    if (!flight || !flight->IsInitialized) return false;
    if (const OldAircraftController* old = oldAircraftController.get()) return !old->IsGrounded();
    return !plane->IsGrounded();
}

void AircraftGunController::OnPhysicsStep() {
    if (ReadyToFire()) Shooting();
}

void AircraftGunController::Shooting() {
    if (Controls::GetButton(MinigunShootStateName))
        if (RangedWeapon* gun = Minigun()) ShootFromWeapon(*gun, MinigunXMaxAngle, MinigunYMaxAngle);
    if (Controls::GetButton(LauncherShootStateName))
        if (RangeWeaponProjectile* launcher = Launcher(); launcher && !launcherPoints.empty()) {
            const size_t index = static_cast<size_t>(currentLauncherPointIndex) % launcherPoints.size();
            if (launcherPoints[index]) launcher->Muzzle = launcherPoints[index];
            ShootFromWeapon(*launcher, LauncherXMaxAngle, LauncherYMaxAngle);
        }
}

void AircraftGunController::ShootFromWeapon(RangedWeapon& weapon, float xMaxAngle, float yMaxAngle) {
    DrivableAircraft* plane = currentAircraft.get();
    if (!plane) return;
    TargetManager* targets = TargetManager::Instance();
    HitEntity* shooter = Shooter();
    // The cast's unit shot direction, as the helicopter's: limits in degrees mean nothing on metres.
    Engine::Vector3 dir = plane->transform().forward();
    if (targets) targets->ShootFromCamera(shooter, weapon.GetScatterVector(), dir, weapon.AttackDistance, &weapon, false);
    weapon.Attack(shooter, HelicopterGunController::LimitDirection(plane->transform(), dir, xMaxAngle, yMaxAngle));
}

void AircraftGunController::InflictDamageEvent(Weapons::Weapon& weapon, HitEntity* owner, HitEntity* victim,
                                               const Engine::Vector3& hitPos, const Engine::Vector3& hitVector,
                                               float defenceReduction) {
    if (victim)
        victim->OnHit(DamageType::Bullet, owner, weapon.Damage, hitPos, hitVector, defenceReduction, false);
}

void AircraftGunController::OverallWeaponAttackEvent(Weapons::Weapon& weapon) {
    weapon.PlayAttackSound(audioSource.get());
}

void AircraftGunController::LauncherAttackEvent(Weapons::Weapon& /*weapon*/) {
    if (launcherPoints.empty()) return;
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
}

} // namespace Game::Vehicle
