#pragma once
// The tank's turret while the player drives: it turns the turret by torque towards the point under the
// crosshair within the hinge's limits, lifts the gun within its elevation limits, fires the gun on "Fire"
// with a recoil kick on the turret, and fills the panel's reload gauge.
#include "combat/RangeWeaponProjectile.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace Game {
class HitEntity;
struct CastResult;
}

namespace Game::Vehicle {

class DrivableTank;
class TankController;

class TankGunController : public Engine::Component {
    VANTAGE_COMPONENT("TankGunController")
public:
    static constexpr const char* ShootStateName = "Fire";
    static constexpr float ShootEffectDestroyTime = 3.f;
    static constexpr float Pi = 180.f;

    Engine::Ref<Engine::SceneObject> Tower, MainGun, MainGunOut;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;
    int FirekickForce = 500;
    int RotationTorque = 100;
    int MainGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1.f;
    int MaximumRotaitonLimit = 160;
    float MinElevationLimit = 10.f;
    float MaxElevationLimit = 25.f;
    bool UseLimitsForRotation = true;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Weapons::RangeWeaponProjectile> tankWeapon;
    Engine::Ref<Engine::HingeJoint> joint;
    Engine::JointLimits jointRotationLimit;
    float inputSteer = 0.f;
    Engine::Ref<Engine::Image> shootIndicator;
    Engine::Ref<TankController> currTankController;
    Engine::Ref<DrivableTank> tankBody;

    void Init(DrivableTank* tank, HitEntity* driver);
    void DeInit();
    void OnPhysicsStep() override;
    void OnFrame() override;
    // Turns the turret and the gun towards a world point.
    void MoveBarrel(const Engine::Vector3& target);
    // The gun's pitch relative to the turret, kept within the elevation limits.
    void LimitElevation();
    void WeaponAttackEvent(Weapons::Weapon& weapon);
    bool EngineEnabled() const;
    // Where the crosshair points: what the aim ray meets, or far along it when it meets this tank itself
    // (the camera looks over the turret).
    Engine::Vector3 AimPoint(const CastResult& cast) const;

    template <class B> static void Describe(B& t) {
        t.Field("LauncherPrefab", &TankGunController::LauncherPrefab);
        t.Field("FirekickForce", &TankGunController::FirekickForce);
        t.Field("RotationTorque", &TankGunController::RotationTorque);
        t.Field("MainGunSlerpSpeed", &TankGunController::MainGunSlerpSpeed);
        t.Field("MaximumAngularVelocity", &TankGunController::MaximumAngularVelocity);
        t.Field("MaximumRotaitonLimit", &TankGunController::MaximumRotaitonLimit);
        t.Field("MinElevationLimit", &TankGunController::MinElevationLimit);
        t.Field("MaxElevationLimit", &TankGunController::MaxElevationLimit);
        t.Field("UseLimitsForRotation", &TankGunController::UseLimitsForRotation);
    }

private:
    void FillReloadIndicator();
    bool indicatorLooked = false;
};

} // namespace Game::Vehicle
