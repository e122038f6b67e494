#pragma once
// The guns of an armed helicopter while it is flown: a minigun on "Fire" and a rocket launcher on "Fire2"
// whose rockets leave its mounts in turn. Both aim through the crosshair but never behind the craft; the
// launcher's reload shows on the helicopter panel. Taken from the pool by the body when driven.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {
class RangedWeapon;
class RangeWeaponProjectile;
class Weapon;
} // namespace Game::Weapons

namespace Game::Vehicle {

class DrivableHelicopter;
class HelicopterController;
class VehicleStatus;

class HelicopterGunController : public Engine::Component {
    VANTAGE_COMPONENT("HelicopterGunController")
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

    void Init(DrivableHelicopter* helicopter, HitEntity* driver);
    void DeInit();
    void OnCreate() override;
    void OnPhysicsStep() override;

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

    template <class B> static void Describe(B& t) {
        t.Field("MinigunPrefab", &HelicopterGunController::MinigunPrefab);
        t.Field("LauncherPrefab", &HelicopterGunController::LauncherPrefab);
    }

private:
    void SetShootIndicator();
    void TakeMinigun(HitEntity* driver);
    void TakeLauncher(HitEntity* driver);
    void InflictDamageEvent(Weapons::Weapon& weapon, HitEntity* owner, HitEntity* victim,
                            const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction);
    void OverallWeaponAttackEvent(Weapons::Weapon& weapon);
    void LauncherAttackEvent(Weapons::Weapon& weapon);

    std::vector<Engine::Ref<Engine::SceneObject>> launcherPoints;
    int currentLauncherPointIndex = 0;
    Engine::Ref<Engine::SceneObject> minigunInstance;
    Engine::Ref<Engine::SceneObject> launcherInstance;
    Engine::Ref<DrivableHelicopter> currentHelicopter;
    Engine::Ref<HelicopterController> helicopterController;
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<HitEntity> pilot;
    Engine::Ref<Engine::Image> shootIndicator;
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace Game::Vehicle
