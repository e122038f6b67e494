#pragma once
// The damageable part of a vehicle, on a child of its body with the body's main collider: health shown as
// engine smoke and then fire, a burning vehicle that burns down, attacks on NPC-driven vehicles counted
// against the hero, and on death the driver killed, a wreck thrown, an explosion and the vehicle gone.
#include <string>
#include <utility>
#include <vector>

#include "camera/modes/IgnoreCollision.h"
#include "character/body/HitEntity.h"
#include "combat/ExplodableVehicle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game::Vehicle {

class DrivableVehicle;

class VehicleStatus : public HitEntity, public IVehicleDriverSource, public Weapons::IExplodableVehicle {
    VANTAGE_COMPONENT("VehicleStatus")
public:
    static constexpr float DeadVelocity = 250000.f;
    static constexpr float CorpseVelocityPower = 10.f;
    static constexpr float BurnDamage = 10.f;
    static constexpr float BurnPeriod = 1.f;
    static constexpr const char* kNoGrade = "None";
    static constexpr const char* kCriticalGrade = "Damage/Critical";
    // Health fraction that must be exceeded, and the grade shown above it, in the order they are tried.
    static constexpr std::pair<float, const char*> DamageGradeThresholds[] = {
        {0.7f, "None"}, {0.5f, "Damage/Low"}, {0.2f, "Damage/Medium"}, {0.f, "Damage/Critical"}};

    bool IsArmored = false;
    std::vector<Engine::Ref<Engine::Collider>> AdditionalColliders;
    Engine::Ref<Engine::SceneObject> DestroyReplace;
    Engine::Vector3 DestroyOffset{0.f};
    Engine::Ref<Engine::SceneObject> Explosion;
    std::string EngineFireVisualEffect = "Phased_Effect/Engine_Fire/Car";
    Engine::Ref<Engine::SceneObject> EngineFirePoint;
    float ReplacementDestroyTime = 5.f;
    float CoverWheelsHeightFactor = 1.f;
    std::string TestCoverWheelsBtn;

    // Health over its maximum, to one decimal (halves to even).
    float HealthProcent() const;
    const std::string& CurrentDamageGrade() const { return currentDamageGrade; }
    bool Burned() const { return burned; }
    DrivableVehicle* RootVehicle();
    Engine::SceneObject* DestroyedObject() const { return destroyedObject.get(); }
    const std::vector<Engine::Ref<IgnoreCollision>>& CameraIgnoreMarkers() const {
        return ignoreCollisionsInstance;
    }

    // IVehicleDriverSource: the body's current driver.
    HitEntity* GetVehicleDriver() const override;
    // IExplodableVehicle.
    Engine::Rigidbody* ThrownBody() override;
    bool IsHeavyVehicle() const override;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Initialization(bool setUpHealth = true) override;
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f,
               bool isCritical = false) override;
    void OnDie() override;

    void IgniteCar();
    void WorsenRelations();
    void Repair(float amount);
    void UpdateSmokeState();
    std::string CalculateSmokeState(float currentHpProcent) const;
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    void ChangeColliderSize(bool coverWheels);
    void TestCoverWheels();
    void DeInitOnExplosion();

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("IsArmored", &VehicleStatus::IsArmored);
        t.Field("AdditionalColliders", &VehicleStatus::AdditionalColliders);
        t.Field("DestroyReplace", &VehicleStatus::DestroyReplace);
        t.Field("DestroyOffset", &VehicleStatus::DestroyOffset);
        t.Field("Explosion", &VehicleStatus::Explosion);
        t.Field("EngineFireVisualEffect", &VehicleStatus::EngineFireVisualEffect);
        t.Field("EngineFirePoint", &VehicleStatus::EngineFirePoint);
        t.Field("ReplacementDestroyTime", &VehicleStatus::ReplacementDestroyTime);
        t.Field("CoverWheelsHeightFactor", &VehicleStatus::CoverWheelsHeightFactor);
        t.Field("TestCoverWheelsBtn", &VehicleStatus::TestCoverWheelsBtn);
        t.Operation("TestCoverWheels", &VehicleStatus::TestCoverWheels);
        t.Operation("IgniteCar", &VehicleStatus::IgniteCar);
    }

private:
    Engine::Routine Burning();
    void ResetOnReturn(Engine::SceneObject& body);
    bool IsPlayersCurrentVehicle();

    Engine::Ref<DrivableVehicle> rootDrivableVehicle;
    std::string currentDamageGrade = kNoGrade;
    Engine::Ref<Engine::SceneObject> rootObject;
    Engine::Ref<Engine::SceneObject> destroyedObject;
    bool burned = false;
    std::vector<Engine::Ref<IgnoreCollision>> ignoreCollisionsInstance;
    Engine::Vector3 originalLocalScale{1.f};
    Engine::Vector3 originalCenter{0.f};
    Engine::Vector3 yLocalScaleAxis{0.f, 1.f, 0.f};
    Engine::RoutineHandle burning;
};

} // namespace Game::Vehicle
