#include "vehicles/air/HelicopterGunController.h"

#include <algorithm>
#include <cmath>

#include "character/body/HitEntity.h"
#include "character/interaction/TargetManager.h"
#include "combat/RangeWeaponProjectile.h"
#include "combat/RangedWeapon.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "ui/controls/Controls.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/air/DrivableHelicopter.h"
#include "vehicles/air/HelicopterControlPanel.h"
#include "vehicles/air/HelicopterController.h"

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

void HelicopterGunController::OnCreate() {
    audioSource = GetComponent<Engine::AudioSource>();
}

void HelicopterGunController::Init(DrivableHelicopter* helicopter, HitEntity* driver) {
    if (!helicopter) return;
    launcherPoints.clear();
    for (const auto& p : helicopter->RocketsPoints)
        if (p) launcherPoints.push_back(p);
    // A pooled controller starts each ride on the first mount.
    currentLauncherPointIndex = 0;
    currentHelicopter = helicopter;
    helicopterController = dynamic_cast<HelicopterController*>(helicopter->Controller());
    vehStatus = helicopter->GetVehicleStatus();
    pilot = driver;
    TakeMinigun(driver);
    TakeLauncher(driver);
}

void HelicopterGunController::TakeMinigun(HitEntity* driver) {
    Engine::SceneObject* prefab = MinigunPrefab.get();
    Engine::SceneObject* point = currentHelicopter ? currentHelicopter->MinigunPoint.get() : nullptr;
    if (!prefab || !point || !PoolManager::InstanceExists()) return;
    Engine::SceneObject* taken = PoolManager::Instance().GetFromPool(*prefab);
    auto* gun = taken ? taken->GetComponent<RangedWeapon>() : nullptr;
    if (!gun) {
        Engine::Log::Error("the minigun template has no RangedWeapon", gameObject().name());
        return;
    }
    minigunInstance = taken;
    Mount(*taken, *point);
    gun->Muzzle = point;
    gun->Init(driver);
    gun->SetWeaponOwner(driver);
    gun->InflictDamageEvent = [this](Weapons::Weapon& w, HitEntity* owner, HitEntity* victim, const Engine::Vector3& at,
                                     const Engine::Vector3& along, float reduction) {
        InflictDamageEvent(w, owner, victim, at, along, reduction);
    };
    gun->PerformAttackEvent = [this](Weapons::Weapon& w) { OverallWeaponAttackEvent(w); };
    gun->SetScatterCalculateFromMuzzle();
}

void HelicopterGunController::TakeLauncher(HitEntity* driver) {
    Engine::SceneObject* prefab = LauncherPrefab.get();
    if (!prefab || !PoolManager::InstanceExists()) return;
    if (launcherPoints.empty()) {
        Engine::Log::Error(kNoMountsError, currentHelicopter ? currentHelicopter->gameObject().name()
                                                            : gameObject().name());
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
    if (currentHelicopter) launcher->BaseRigidbody = currentHelicopter->MainRigidbody();
    launcher->Init(driver);
    launcher->SetWeaponOwner(driver);
    launcher->PerformAttackEvent = [this](Weapons::Weapon& w) {
        LauncherAttackEvent(w);
        OverallWeaponAttackEvent(w);
    };
    launcher->SetScatterCalculateFromMuzzle();
}

RangedWeapon* HelicopterGunController::Minigun() const {
    Engine::SceneObject* o = minigunInstance.get();
    return o ? o->GetComponent<RangedWeapon>() : nullptr;
}

RangeWeaponProjectile* HelicopterGunController::Launcher() const {
    Engine::SceneObject* o = launcherInstance.get();
    return o ? o->GetComponent<RangeWeaponProjectile>() : nullptr;
}

HitEntity* HelicopterGunController::Shooter() const {
    if (const VehicleStatus* status = vehStatus.get())
        if (HitEntity* seated = status->GetVehicleDriver()) return seated;
    return pilot.get();
}

void HelicopterGunController::DeInit() {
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
    currentHelicopter = nullptr;
    helicopterController = nullptr;
    vehStatus = nullptr;
    pilot = nullptr;
}

// --- firing ------------------------------------------------------------------------------------------------

void HelicopterGunController::OnPhysicsStep() {
    HelicopterController* flight = helicopterController.get();
    if (!flight || !flight->InitializedGetter() || flight->IsGrounded()) return;
    SetShootIndicator();
    Shooting();
}

void HelicopterGunController::SetShootIndicator() {
    if (!shootIndicator)
        if (HelicopterControlPanel* panel = HelicopterControlPanel::Registered()) shootIndicator = panel->ReloadIndicator;
    Engine::Image* image = shootIndicator.get();
    RangeWeaponProjectile* launcher = Launcher();
    if (image && launcher) image->fillAmount = launcher->GetRechargeStatus();
}

void HelicopterGunController::Shooting() {
    if (Controls::GetButton(MinigunShootStateName))
        if (RangedWeapon* gun = Minigun()) ShootFromWeapon(*gun, MinigunXMaxAngle, MinigunYMaxAngle);
    if (Controls::GetButton(LauncherShootStateName))
        if (RangeWeaponProjectile* launcher = Launcher(); launcher && !launcherPoints.empty()) {
            const size_t index = static_cast<size_t>(currentLauncherPointIndex) % launcherPoints.size();
            launcher->Muzzle = launcherPoints[index];
            ShootFromWeapon(*launcher, LauncherXMaxAngle, LauncherYMaxAngle);
        }
}

Engine::Vector3 HelicopterGunController::LimitDirection(const Engine::Transform& body, const Engine::Vector3& direction,
                                                        float xMaxAngle, float yMaxAngle) {
    Engine::Vector3 local = body.InverseTransformDirection(direction);
    local.x = std::clamp(local.x, -xMaxAngle, xMaxAngle);
    local.y = std::clamp(local.y, -yMaxAngle, yMaxAngle);
    local.z = std::fabs(local.z);
    return body.TransformDirection(local);
}

void HelicopterGunController::ShootFromWeapon(RangedWeapon& weapon, float xMaxAngle, float yMaxAngle) {
    DrivableHelicopter* craft = currentHelicopter.get();
    TargetManager* targets = TargetManager::Instance();
    if (!craft) return;
    HitEntity* shooter = Shooter();
    Engine::Vector3 dir = craft->transform().forward();
    if (targets) targets->ShootFromCamera(shooter, weapon.GetScatterVector(), dir, weapon.AttackDistance, &weapon, false);
    weapon.Attack(shooter, LimitDirection(craft->transform(), dir, xMaxAngle, yMaxAngle));
}

void HelicopterGunController::InflictDamageEvent(Weapons::Weapon& weapon, HitEntity* owner, HitEntity* victim,
                                                 const Engine::Vector3& hitPos, const Engine::Vector3& hitVector,
                                                 float defenceReduction) {
    if (victim)
        victim->OnHit(DamageType::Bullet, owner, weapon.Damage, hitPos, hitVector, defenceReduction, false);
}

void HelicopterGunController::OverallWeaponAttackEvent(Weapons::Weapon& weapon) {
    weapon.PlayAttackSound(audioSource.get());
}

void HelicopterGunController::LauncherAttackEvent(Weapons::Weapon& /*weapon*/) {
    if (launcherPoints.empty()) return;
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
}

} // namespace Game::Vehicle
