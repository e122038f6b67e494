/*
 * Links a tank's turret to a launcher taken from the pool, then aims and fires it while the tank's
 * engine is enabled. Each physics step casts from the camera, turns the hit into an aim point and
 * moves the turret and gun towards it; each frame fills the gauge and reads the fire button. A
 * shot comes back through PerformAttackEvent to WeaponAttackEvent, which adds the sound, the kick
 * and the recharge. DeInit must end what Init began, since the weapon's callback holds a plain
 * pointer to this component.
 */
#include "vehicles/tank/TankGunController.h"

#include <cmath>

#include "character/interaction/TargetManager.h"
#include "core/audio/SoundManager.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "ui/controls/Controls.h"
#include "ui/controls/panels/TankControlPanel.h"
#include "vehicles/BodyLimits.h"
#include "vehicles/tank/DrivableTank.h"
#include "vehicles/tank/TankController.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;

void TankGunController::Init(DrivableTank* tank, HitEntity* driver) {
    if (!tank) return;
    // If the tank's controller is of another type the cast gives null, EngineEnabled then stays
    // false, and the turret neither turns nor fires.
    currTankController = dynamic_cast<TankController*>(tank->Controller());
    tankBody = tank;
    Tower = tank->Tower;
    MainGun = tank->MainGun;
    MainGunOut = tank->MainGunOut;
    // Cleared first, so that a missing prefab, MainGunOut or pool does not leave the weapon of an
    // earlier ride in place. The other methods check for a null weapon.
    tankWeapon = nullptr;
    if (LauncherPrefab && MainGunOut && PoolManager::InstanceExists()) {
        Engine::SceneObject* launcher = PoolManager::Instance().GetFromPool(*LauncherPrefab);
        tankWeapon = launcher ? launcher->GetComponent<Weapons::RangeWeaponProjectile>() : nullptr;
        if (Weapons::RangeWeaponProjectile* weapon = tankWeapon.get()) {
            Engine::Transform& node = weapon->transform();
            node.SetParent(&MainGunOut->transform(), false);
            // The launcher sits exactly on MainGunOut and shares its rotation, so the forward
            // direction that OnFrame fires along is that of MainGunOut.
            node.SetLocalPosition(Engine::Vector3(0.f));
            node.SetLocalRotation(Math::Identity());
            weapon->BaseRigidbody = tank->MainRigidbody();
            weapon->Init(driver);
            weapon->SetWeaponOwner(driver);
            weapon->PerformAttackEvent = [this](Weapons::Weapon& w) { WeaponAttackEvent(w); };
        } else {
            Engine::Log::Error("TankGunController: the LauncherPrefab has no RangeWeaponProjectile",
                               gameObject().name());
        }
    }
    Engine::SceneObject* tower = Tower.get();
    rigidBody = tower ? tower->GetComponent<Engine::Rigidbody>() : nullptr;
    joint = tower ? tower->GetComponent<Engine::HingeJoint>() : nullptr;
    if (Engine::HingeJoint* hinge = joint.get()) {
        // One number bounds both directions: 160 gives a range from -160 to 160. The range is
        // stored in any case, but UseLimitsForRotation decides whether the hinge applies it.
        jointRotationLimit.min = -static_cast<float>(MaximumRotaitonLimit);
        jointRotationLimit.max = static_cast<float>(MaximumRotaitonLimit);
        hinge->limits = jointRotationLimit;
        hinge->useLimits = UseLimitsForRotation;
        // The joint takes its limits when it connects.
        hinge->SetEnabled(false);
        hinge->SetEnabled(true);
    }
}

void TankGunController::DeInit() {
    Weapons::RangeWeaponProjectile* weapon = tankWeapon.get();
    if (weapon) {
        // The callback captures this component, so it is removed before the weapon goes back to
        // the pool, where another user may take it and fire it.
        weapon->PerformAttackEvent = nullptr;
        weapon->BaseRigidbody = nullptr;
        weapon->DeInit();
    }
    if (Engine::SceneObject* gun = MainGun.get()) {
        const Engine::Vector3 e = gun->transform().eulerAngles();
        // Leaves the gun at the far end of its negative pitch range and keeps its yaw and roll.
        // The pitch set here is a world angle, while LimitElevation works with the local one.
        gun->transform().SetEulerAngles(Engine::Vector3(-MaxElevationLimit, e.y, e.z));
    }
    if (weapon && PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&weapon->gameObject());
    tankWeapon = nullptr;
    // Without the controller EngineEnabled is false, so both update hooks do nothing until the
    // next Init.
    currTankController = nullptr;
    tankBody = nullptr;
    rigidBody = nullptr;
    joint = nullptr;
}

bool TankGunController::EngineEnabled() const {
    const TankController* drive = currTankController.get();
    return drive && drive->EngineEnabled();
}

void TankGunController::OnPhysicsStep() {
    if (!EngineEnabled()) return;
    // Done before the early return below, so the turret's spin stays limited even when there is no
    // weapon or target manager to aim with.
    if (Engine::Rigidbody* body = rigidBody.get()) LimitAngularSpeed(*body, MaximumAngularVelocity);
    TargetManager* targets = TargetManager::Instance();
    Weapons::RangeWeaponProjectile* weapon = tankWeapon.get();
    if (!targets || !weapon) return;
    Engine::Vector3 dir(0.f);
    const CastResult& cast =
        targets->ShootFromCamera(weapon->WeaponOwner(), weapon->GetScatterVector(), dir, 0.f, weapon, false);
    MoveBarrel(AimPoint(cast));
}

// When the cast meets a part of this tank, its hit point would pull the gun towards the tank's own
// hull, so a point along the camera ray is used instead. The direction is normalized, so reach is
// a true distance: the weapon's AttackDistance, or 100 when that is not positive or there is no
// weapon.
Engine::Vector3 TankGunController::AimPoint(const CastResult& cast) const {
    const Engine::SceneObject* hit = cast.TargetObject.get();
    const DrivableTank* tank = tankBody.get();
    if (!hit || !tank || !hit->transform().IsChildOf(tank->transform())) return cast.HitPosition;
    TargetManager* targets = TargetManager::Instance();
    if (!targets) return cast.HitPosition;
    const Engine::Ray ray = targets->GetCameraScreenPointToRay();
    const Weapons::RangeWeaponProjectile* weapon = tankWeapon.get();
    const float reach = weapon && weapon->AttackDistance > 0.f ? weapon->AttackDistance : 100.f;
    return ray.origin + Math::Normalized(ray.direction) * reach;
}

void TankGunController::MoveBarrel(const Engine::Vector3& target) {
    Engine::SceneObject* tower = Tower.get();
    if (!tower) return;
    const Engine::Vector3 local = tower->transform().InverseTransformPoint(target);
    const float length = Math::Magnitude(local);
    // The share of the target's offset that lies to the side, from -1 to 1, which fades as the
    // turret comes to face the target. A target at local (3, 0, 4) gives 3 / 5 = 0.6, so a
    // RotationTorque of 100 turns the turret with 60. The length check avoids dividing by zero
    // when the target is at the turret's own position.
    const float t = length > 0.f ? local.x / length : 0.f;
    inputSteer = t;
    if (Engine::Rigidbody* body = rigidBody.get()) body->AddRelativeTorque(Math::Up * (RotationTorque * t));
    Engine::SceneObject* gun = MainGun.get();
    if (!gun) return;
    Engine::Transform& g = gun->transform();
    const Engine::Quaternion look = Math::LookRotation(target - g.position());
    // Covers a fraction of the remaining angle each step, so the gun slows as it closes in: with a
    // step of 0.02 s and a speed of 5 the fraction is 0.1.
    g.SetRotation(Math::Slerp(g.rotation(), look, Engine::Time::deltaTime() * MainGunSlerpSpeed));
    // Must follow the turn above, which heads for the target without regard to the limits.
    LimitElevation();
}

// Writes zero yaw and roll along with the clamped pitch, so the gun only tilts and sideways aim is
// left to the turret.
void TankGunController::LimitElevation() {
    Engine::SceneObject* gun = MainGun.get();
    if (!gun) return;
    Engine::Transform& g = gun->transform();
    // The angle is read as 0 to 360, and Pi here is 180 degrees, so values above it stand for
    // negative pitch. With limits of 10 and 25, a reading of 14 becomes 10, 350 is taken as -10
    // and kept, and 320 is taken as -40 and becomes -25.
    const float p = g.localEulerAngles().x;
    if (p > 0.f && p < Pi)
        g.SetLocalEulerAngles(Engine::Vector3(std::clamp(p, -MinElevationLimit, MinElevationLimit), 0.f, 0.f));
    else if (p > Pi && p < 2.f * Pi)
        g.SetLocalEulerAngles(Engine::Vector3(std::clamp(p - 2.f * Pi, -MaxElevationLimit, MaxElevationLimit), 0.f, 0.f));
}

void TankGunController::OnFrame() {
    if (!EngineEnabled()) return;
    FillReloadIndicator();
    Weapons::RangeWeaponProjectile* weapon = tankWeapon.get();
    if (weapon && Controls::GetButton(ShootStateName))
        weapon->Attack(weapon->WeaponOwner(), weapon->transform().forward());
}

void TankGunController::FillReloadIndicator() {
    if (!indicatorLooked) {
        // Set before the search, so the whole scene is searched once for this component whether or
        // not a panel is found, and not on every frame.
        indicatorLooked = true;
        if (TankControlPanel* panel = scene().FindObjectOfType<TankControlPanel>())
            shootIndicator = panel->ReloadIndicator;
    }
    Engine::Image* gauge = shootIndicator.get();
    const Weapons::RangeWeaponProjectile* weapon = tankWeapon.get();
    if (gauge && weapon) gauge->fillAmount = std::clamp(weapon->GetRechargeStatus(), 0.f, 1.f);
}

// Called by the weapon when it attacks. The kick goes against the turret's forward direction and
// needs both the turret and its rigidbody; without them the sound and the recharge still happen.
void TankGunController::WeaponAttackEvent(Weapons::Weapon& weapon) {
    if (weapon.SoundAttack) SoundManager::PlaySoundAtPosition(weapon.SoundAttack, weapon.transform().position(), SoundType::GameSound);
    if (Engine::Rigidbody* body = rigidBody.get())
        if (Engine::SceneObject* tower = Tower.get())
            body->AddForce(-tower->transform().forward() * static_cast<float>(FirekickForce), Engine::ForceMode::VelocityChange);
    // The event hands over the base type, so the cast is needed to reach RechargeCall; a weapon
    // that is not ranged skips it.
    if (auto* ranged = dynamic_cast<Weapons::RangedWeapon*>(&weapon)) ranged->RechargeCall();
}

} // namespace Game::Vehicle
