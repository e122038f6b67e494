#pragma once
// The guns of a boarded mech: two like guns fired together on "Fire", within a sector when the mech is set
// so, and a launcher on "Fire2" whose reload shows on the mech panel. Everything aims through the crosshair
// and is owned by the driver, so its hits and kills count as his.
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "vehicles/VehicleGuns.h"

namespace Game::Vehicle {
class VehicleStatus;
}

namespace Game::Mech {

class DrivableMech;

class MechGunController : public Engine::Component {
    VANTAGE_COMPONENT("MechGunController")
public:
    static constexpr const char* FirstWeaponShootStateName = "Fire";
    static constexpr const char* SecondWeaponShootStateName = "Fire2";

    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25;
    Engine::Ref<Engine::SceneObject> RangedWeaponPrefab;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;
    Engine::Ref<Engine::Image> RechargeIndicator;

    void OnCreate() override;
    void OnFrame() override;
    void Init(DrivableMech* drivableMech, HitEntity* driver);
    void DeInit();

    bool DirectionPermittedForShooting(const Engine::Vector3& shootingDirection) const;
    void Shooting();
    void Launch();
    void FireGuns();

    Weapons::RangedWeapon* Gun(int index) const;
    Weapons::RangeWeaponProjectile* Launcher() const;
    // The driver given at boarding, else whoever the mech's status seats now.
    HitEntity* Shooter() const;
    DrivableMech* CurrentMech() const { return currentMech.get(); }

    template <class B> static void Describe(B& t) {
        t.Field("LimitedShotDirections", &MechGunController::LimitedShotDirections);
        t.Field("PermittedAngleForShooting", &MechGunController::PermittedAngleForShooting);
        t.Field("RangedWeaponPrefab", &MechGunController::RangedWeaponPrefab);
        t.Field("LauncherPrefab", &MechGunController::LauncherPrefab);
    }

private:
    void InitLauncher();
    void InitRangedWeapons();
    void WeaponAttackEvent(Weapons::Weapon& weapon);
    void OverallWeaponAttackEvent(Weapons::Weapon& weapon);

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::SceneObject> rangedWeapon1;
    Engine::Ref<Engine::SceneObject> rangedWeapon2;
    Engine::Ref<Engine::SceneObject> rangeWeaponProjectile;
    Engine::Ref<Vehicle::VehicleStatus> vehStatus;
    Engine::Ref<DrivableMech> currentMech;
    Engine::Ref<HitEntity> driver_;
};

} // namespace Game::Mech
