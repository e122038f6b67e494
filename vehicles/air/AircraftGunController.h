#pragma once
// The guns of an armed plane while it is flown: a minigun on "Fire" and a rocket launcher on "Fire2" whose
// rockets leave the mounts in turn. The mounts are this controller's own children, placed for its plane;
// both aim through the crosshair but never behind the plane. Taken from the pool by the body when flown;
// it fires only in the air.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {
class RangedWeapon;
class RangeWeaponProjectile;
class Weapon;
} // namespace Game::Weapons

namespace Game::Vehicle {

class DrivableAircraft;
class OldAircraftController;
class VehicleStatus;

class AircraftGunController : public Engine::Component {
    VANTAGE_COMPONENT("AircraftGunController")
public:
    static constexpr const char* MinigunShootStateName = "Fire";
    static constexpr const char* LauncherShootStateName = "Fire2";
    static constexpr float MinigunXMaxAngle = 45.f;
    static constexpr float MinigunYMaxAngle = 70.f;
    static constexpr float LauncherXMaxAngle = 10.f;
    static constexpr float LauncherYMaxAngle = 70.f;
    static constexpr const char* kNoMountsError = "the rocket launcher has no mounts: it is left off";

    Engine::Ref<Engine::SceneObject> MinigunPrefab;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;
    // Where the minigun hangs and fires from; a plane without one fires it from where the gun lies.
    Engine::Ref<Engine::SceneObject> MinigunPoint;
    std::vector<Engine::Ref<Engine::SceneObject>> launcherPoints;

    void Init(DrivableAircraft* aircraft, HitEntity* driver);
    void DeInit();
    void OnCreate() override;
    void OnPhysicsStep() override;

    void Shooting();
    void ShootFromWeapon(Weapons::RangedWeapon& weapon, float xMaxAngle, float yMaxAngle);

    Weapons::RangedWeapon* Minigun() const;
    Weapons::RangeWeaponProjectile* Launcher() const;
    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }
    OldAircraftController* OldController() const { return oldAircraftController.get(); }
    // Who fires: the seated driver the status knows, else the pilot given at Init.
    HitEntity* Shooter() const;
    // The plane is flown, settled in and off the ground.
    bool ReadyToFire() const;

    template <class B> static void Describe(B& t) {
        t.Field("MinigunPrefab", &AircraftGunController::MinigunPrefab);
        t.Field("LauncherPrefab", &AircraftGunController::LauncherPrefab);
        t.Field("MinigunPoint", &AircraftGunController::MinigunPoint);
        t.Field("launcherPoints", &AircraftGunController::launcherPoints);
    }

private:
    void TakeMinigun(HitEntity* driver);
    void TakeLauncher(HitEntity* driver);
    void InflictDamageEvent(Weapons::Weapon& weapon, HitEntity* owner, HitEntity* victim,
                            const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction);
    void OverallWeaponAttackEvent(Weapons::Weapon& weapon);
    void LauncherAttackEvent(Weapons::Weapon& weapon);

    int currentLauncherPointIndex = 0;
    Engine::Ref<Engine::SceneObject> minigunInstance;
    Engine::Ref<Engine::SceneObject> launcherInstance;
    Engine::Ref<DrivableAircraft> currentAircraft;
    Engine::Ref<OldAircraftController> oldAircraftController;
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<HitEntity> pilot;
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace Game::Vehicle
