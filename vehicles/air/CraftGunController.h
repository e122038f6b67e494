#pragma once
// What the armed helicopter's and plane's guns share: a pooled minigun on "Fire" and a rocket launcher on
// "Fire2" whose rockets leave the mounts in turn, both aimed through the crosshair but never behind the
// craft, fired by whoever sits in it, and given back to the pool when the ride ends.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleGuns.h"

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleStatus;

class CraftGunController : public Engine::Component {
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
    // The launcher's mounts, fired from in turn.
    std::vector<Engine::Ref<Engine::SceneObject>> launcherPoints;

    void OnCreate() override;
    void Shooting();
    void ShootFromWeapon(Weapons::RangedWeapon& weapon, float xMaxAngle, float yMaxAngle);
    // The aim direction limited to the craft's forward half and to the weapon's sideways and upward angle.
    static Engine::Vector3 LimitDirection(const Engine::Transform& body, const Engine::Vector3& direction,
                                          float xMaxAngle, float yMaxAngle);

    Weapons::RangedWeapon* Minigun() const;
    Weapons::RangeWeaponProjectile* Launcher() const;
    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& LauncherPoints() const { return launcherPoints; }
    // Who fires: the seated driver the status knows, else the pilot given at Init.
    HitEntity* Shooter() const;

protected:
    // A ride begins: on the first mount, with the craft's pilot, the minigun hung at `minigunPoint` (or,
    // unless it needs one, left where the gun lies) and the launcher on the first mount.
    void TakeGuns(DrivableVehicle& craft, HitEntity* driver, Engine::SceneObject* minigunPoint, bool minigunNeedsPoint);
    // The ride ends: the guns go back to the pool and the ride's references are let go.
    void ReleaseGuns();

    template <class B> static void DescribeGuns(B& t) {
        t.Field("MinigunPrefab", &CraftGunController::MinigunPrefab);
        t.Field("LauncherPrefab", &CraftGunController::LauncherPrefab);
    }

private:
    void TakeMinigun(HitEntity* driver, Engine::SceneObject* point, bool needsPoint);
    void TakeLauncher(HitEntity* driver);
    void OverallWeaponAttackEvent(Weapons::Weapon& weapon);
    void LauncherAttackEvent(Weapons::Weapon& weapon);

    int currentLauncherPointIndex = 0;
    Engine::Ref<Engine::SceneObject> minigunInstance;
    Engine::Ref<Engine::SceneObject> launcherInstance;
    Engine::Ref<DrivableVehicle> craft;
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<HitEntity> pilot;
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace Game::Vehicle
