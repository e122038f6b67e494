#pragma once
// The body of every vehicle in the world, parked, driven by traffic, by an NPC or by the player: its
// model's tuning, its reference points, its status, its seated driver and, only while the player drives,
// the pooled controller. Kinds derive from it and override the virtual operations below.
#include <cstdint>
#include <string>
#include <vector>

#include "character/body/HitEntity.h"
#include "character/body/WaterSensor.h"
#include "core/pool/IInitable.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/DrivableVehicleMarker.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleSound.h"
#include "vehicles/VehicleSpecific.h"
#include "vehicles/VehicleType.h"
#include "vehicles/VehiclesColorList.h"

namespace Game {
class Player;
} // namespace Game

namespace Game::Vehicle {

class VehicleController;
class VehicleSource;
class VehicleStatus;

class DrivableVehicle : public Engine::Component, public IInitable, public IDrivableVehicle {
    VANTAGE_COMPONENT("DrivableVehicle")
public:
    static constexpr float MaxSpeedToEnter = 20.f;
    static constexpr float relativeSpeedForStrongHit = 30.f;
    static constexpr float relativeSpeedForHitSmallDynamic = 7.f;
    static constexpr float relativeSpeedForHitBigDynamic = 2.f;
    static constexpr float AverageHumanHeight = 2.f;
    static constexpr float AverageHumanRadius = 0.2f;
    static constexpr float VerySlowUpdatePeriod = 10.f;
    static constexpr float WaterCheckPeriod = 0.5f;
    static constexpr float DoorBoxLift = 1.2f;
    static constexpr float LightObjectMass = 5.f;
    static constexpr const char* kMissingControllerFormat =
        " DrivableVehicle is missing VehicleControllerPrefab";
    static constexpr const char* kNotPooledDebugLine = "Shouldn't happen: Vehicle Destroy on DrivableVehicle";

    // Looked up by name at every creation (-1 for a name the project lacks).
    static inline int terrainLayerNumber = 0;
    static inline int chatacterLayerNumber = 0;
    static inline int staticObjectLayerNumber = 0;
    static inline int smallDynamicLayerNumber = 0;
    static inline int complexStaticObjectLayerNumber = 0;
    static inline int bigDynamicLayerNumber = 0;
    static inline int defaultLayerNumber = 0;
    // The hero walks on a layer of his own here; for vehicles he counts as a character.
    static inline int playerLayerNumber = -1;
    static void ResolveLayerNumbers();
    static bool IsCharacterLayer(int layer);
    static bool IsStaticLayer(int layer);

    struct VehiclePointsContainer {
        Engine::Ref<Engine::SceneObject> CenterOfMass;
        Engine::Ref<Engine::SceneObject> TrafficDriverPosition;
        // 0 left door (walk-in target, left exit, door box, NPC exit), 1 right exit, 2 NPC forced out,
        // 3 where the player stands pulling a driver out, 4 a dead NPC driver's exit.
        std::vector<Engine::Ref<Engine::SceneObject>> EnterFromPositions;
        Engine::Ref<Engine::SceneObject> JumpOutPosition;

        template <class B> static void Describe(B& t) {
            t.Field("CenterOfMass", &VehiclePointsContainer::CenterOfMass);
            t.Field("TrafficDriverPosition", &VehiclePointsContainer::TrafficDriverPosition);
            t.Field("EnterFromPositions", &VehiclePointsContainer::EnterFromPositions);
            t.Field("JumpOutPosition", &VehiclePointsContainer::JumpOutPosition);
        }
    };

    bool DebugLog = false;
    Engine::Ref<Engine::SceneObject> VehicleSubstrateColider;
    Engine::Ref<Engine::SceneObject> Wheels;
    Engine::Ref<Engine::SceneObject> VehicleControllerPrefab;
    Engine::Ref<Game::Vehicle::VehicleSpecific> VehicleSpecificPrefab;
    Engine::Ref<Game::Vehicle::VehicleSound> SoundsPrefab;
    Engine::Ref<Engine::SceneObject> SimpleModel;
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    Engine::Ref<Game::Vehicle::VehiclesColorList> m_Colors;
    bool Tuning = false;
    bool OnGround = true;
    float Acceleration = 1.f;
    float MaxSpeed = 100.f;
    float DamagePerSpeed = 10.f;
    float SpeedForImpact = 7.f;
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    Engine::Ref<Game::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;
    float ToSitPositionLerpTic = 0.15f;
    // The seat status of whoever drives now (the hero's or an NPC's); none when nobody does.
    Engine::Ref<HitEntity> CurrentDriver;
    bool AnimateGetInOut = true;
    bool DeepInWater = false;
    Engine::Ref<Game::Vehicle::DummyDriver> DummyDriver;
    std::string WaterEffect = "Object_Based/Vehicle_Based/Water/Splash_Big";
    int m_ColorIndex = 0;
    float ExitRightMinDistance = 0.f;
    float ExitLeftMinDistance = 0.f;
    float ExitUpMinDistance = 3.f;

    DrivableVehicle();
    ~DrivableVehicle() override;

    // Kinds.
    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    bool HasExitAnimation() const override { return true; }
    bool HasEnterAnimation() const override { return true; }
    bool IsControlsPlayerAnimations() const override { return false; }
    virtual void ApplyStabilization(float /*force*/) {}
    void OnDriverStatusDamageEvent(float /*damage*/, HitEntity* /*owner*/) override {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    virtual void SetDummyDriver(Game::Vehicle::DummyDriver* driver);

    // Lifecycle.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Init() override;
    void DeInit() override;

    // Entering and leaving.
    bool IsAbleToEnter() override;
    // True for a point on the body's positive right side (its callers pair the answer accordingly).
    bool PointOnTheLeft(const Engine::Vector3& point) override;
    virtual void ConstraintsSetup(bool /*isIn*/) {}
    void Drive(Player* driver) override;
    virtual void SteerStabilization(float /*steer*/) {}
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    void StopVehicle() override {}
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    virtual void SwitchWheelState(bool /*useWheelCollider*/) {}
    Engine::Vector3 GetExitPosition(bool toLeft) override;
    bool IsDoorBlockedOffset(std::uint32_t blockedLayerMask, const Engine::Vector3& driver, Engine::Vector3& offset,
                             bool horizontalCheckOnly) override;

    // Physics (contacts, water, the return of vehicles nobody needs).
    void OnContactEnter(const Engine::Collision& collision) override;
    virtual void OnCollisionSpecific(const Engine::Collision& /*collision*/) {}
    void OnPhysicsStep() override;
    void Effects(const Engine::Collision& collision, float relativeSpeed);
    void DrowningDummyDriver();
    void VerySlowUpdate();

    Engine::Rigidbody* MainRigidbody() override;
    VehicleStatus* GetVehicleStatus();
    VehicleSource* GetVehicleSource();
    VehicleController* Controller() const { return controller.get(); }
    Engine::Color GetVehicleColor() const;
    void ChangeColor(const std::vector<Engine::Ref<Engine::Renderer>>& renderers);
    void ChangeSubstrate(bool isSubstrate);
    void ApplyCenterOfMass(const Engine::SceneObject* newCenterOfMass);
    void CalculateInertiaTensor();
    // Signed km/h along the body's forward axis.
    float Speed();
    bool DriverIsVulnerable() override;
    void ResetDriver() override;
    float WaterHeight() const { return waterHeight; }
    float HitTimer() const { return hitTimer; }
    bool IsTransformer() const { return isTransformer; }
    // The model's height for the door test; the default when the body has no model data.
    float ModelMaxHeight() const;
    Engine::Transform* EnterFromPosition(int index) const override;

    // The hero's side of getting in and out.
    bool ThrowOffRider(HitEntity* disturber, const Engine::Vector3& direction) override;
    Engine::Transform* JumpOutPoint() const override;
    void ResetWheelColliders() override;
    const Engine::Collider* SourceCollider() const override { return boxSource.get(); }
    float SitPositionLerpTic() const override { return ToSitPositionLerpTic; }
    bool IsDeepInWater() const override { return DeepInWater; }
    bool IsInWater() const override;
    float ExitUpDistance() const override { return ExitUpMinDistance; }
    void SetAnimateGetInOut(bool animate) override { AnimateGetInOut = animate; }
    bool HasController() const override { return controller.get() != nullptr; }
    void ControllerStopVehicle(bool inMoment) override;
    bool ControllerEnabledToExit() override;
    void ControllerAnimate() override;
    Engine::Transform* DriverSkeletonRoot() const override;
    bool ModelHasRadio() const override;
    std::string ModelName() const override;
    Engine::Vector3 PlayerDriverSeatPosition() const override;
    Engine::Vector3 PlayerDriverSeatRotation() const override;
    void SetCurrentDriver(HitEntity* seat) override { CurrentDriver = seat; }
    bool HasDummyDriver() const override;
    bool HasLiveDummyDriver() const override;
    void PutDummyDriverOut(bool force, HitEntity* disturber, bool isReplaceOnRagdoll) override;

    template <class B> static void Describe(B& t) { DescribeVehicle(t); }
    template <class B> static void DescribeVehicle(B& t) {
        t.Field("DebugLog", &DrivableVehicle::DebugLog);
        t.Field("VehicleSubstrateColider", &DrivableVehicle::VehicleSubstrateColider);
        t.Field("Wheels", &DrivableVehicle::Wheels);
        t.Field("VehicleControllerPrefab", &DrivableVehicle::VehicleControllerPrefab);
        t.Field("VehicleSpecificPrefab", &DrivableVehicle::VehicleSpecificPrefab);
        t.Field("SoundsPrefab", &DrivableVehicle::SoundsPrefab);
        t.Field("SimpleModel", &DrivableVehicle::SimpleModel);
        t.Field("m_Renderers", &DrivableVehicle::m_Renderers);
        t.Field("m_Colors", &DrivableVehicle::m_Colors);
        t.Field("Tuning", &DrivableVehicle::Tuning);
        t.Field("Acceleration", &DrivableVehicle::Acceleration);
        t.Field("MaxSpeed", &DrivableVehicle::MaxSpeed);
        t.Field("DamagePerSpeed", &DrivableVehicle::DamagePerSpeed);
        t.Field("SpeedForImpact", &DrivableVehicle::SpeedForImpact);
        t.Field("DamagingFromCollision", &DrivableVehicle::DamagingFromCollision);
        t.Field("VehiclePoints", &DrivableVehicle::VehiclePoints);
        t.Field("WaterSensor", &DrivableVehicle::WaterSensor);
        t.Field("MaxAcceptableWaterHigh", &DrivableVehicle::MaxAcceptableWaterHigh);
        t.Field("ToSitPositionLerpTic", &DrivableVehicle::ToSitPositionLerpTic);
        t.Field("WaterEffect", &DrivableVehicle::WaterEffect);
        t.Field("ExitRightMinDistance", &DrivableVehicle::ExitRightMinDistance);
        t.Field("ExitLeftMinDistance", &DrivableVehicle::ExitLeftMinDistance);
        t.Field("ExitUpMinDistance", &DrivableVehicle::ExitUpMinDistance);
        t.Operation("StopVehicle", &DrivableVehicle::StopVehicle);
        t.Operation("VerySlowUpdate", &DrivableVehicle::VerySlowUpdate);
    }

protected:
    Engine::Routine CheckingIsOnWater();

    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    Engine::Ref<Engine::BoxCollider> boxSource;
    SlowUpdateProc verySlowUpdateProc;
    float waterHeight = -1000.f;
    float hitTimer = 1.f;
    bool isTransformer = false;
    Engine::Ref<Game::Vehicle::VehicleSource> vehicleSource;
    Engine::Vector3 visualEffectPosition{0.f};
    Engine::Ref<VehicleController> controller;
    Engine::Ref<VehicleController> oldController;
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<Engine::Rigidbody> mainRigidbody;
    // Init ran for the current use (the pool's, or the body's own for a vehicle placed in a scene).
    bool initialized = false;

private:
    void AfterControllerDeInit(VehicleController* old);
};

} // namespace Game::Vehicle
