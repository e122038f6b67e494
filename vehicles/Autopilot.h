#pragma once
// The computer driver of a wheeled car: police cars that chase the hero, and a loop through waypoints. It
// pushes the body with forces and wheel torques, bends throttle and steering away from what its five
// sensors see, backs out of jams, and next to a hero who stands still it stops and lets its driver out.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/timing/SlowUpdateProc.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/CollisionTrigger.h"

namespace Game {
class HitEntity;
}

namespace Game::Vehicle {

class DrivableVehicle;
class SimpleWheelController;

class Autopilot : public Engine::Component {
    VANTAGE_COMPONENT("Autopilot")
public:
    enum class Tactic { Chase = 0, WaypointTour = 1 };
    using Sensor = CollisionTrigger::Sensor;

    static constexpr const char* WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60.f;
    static constexpr float RotateForce = 10000.f;
    static constexpr float PullForce = 300000.f;
    static constexpr float EngineTorque = 10000.f;
    static constexpr float BrakeTorque = 10.f;
    static constexpr float OnBrakeForceMultiplier = 3.f;
    static constexpr float StabilizationForce = 1000000.f;
    static constexpr float CheckDistance = 10.f;
    static constexpr float SpeedLimit = 100.f;
    static constexpr float SpeedAccuracy = 5.f;
    static constexpr float CheckChaseDistance = 2.f;
    static constexpr float NavigatorToUseDistance = 30.f;
    static constexpr float TargetForwardShift = 5.f;
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float MaxSensorVelocity = 50.f;
    static constexpr float StackVelocity = 3.f;
    static constexpr float StackTimeToAction = 3.f;
    static constexpr float OneWayTime = 1.f;
    static constexpr float MaxTargetVelocityToDrop = 5.f;
    static constexpr float ExitBlockedCheckFreq = 2.f;
    static constexpr float DistanceToSwitchWheel = 40.f;
    static constexpr float NearCameraDistance = 6.f;
    static constexpr float SensorsUpdatePeriod = 0.5f;
    static constexpr float SimulatedWheelsForceFactor = 5.f;
    // Corners of the planned path nearer than this count as passed.
    static constexpr float PathCornerReach = 3.f;

    static float SensorsExpander(Sensor s);
    static float SensorsShift(Sensor s);

    float lastTimeSetDestination = -1000.f;
    Engine::Ref<Engine::SceneObject> Triggers;
    Engine::Ref<Engine::NavMeshAgent> NavAgent;
    std::uint32_t DropPassengersBlockingLayer = 0;
    bool DriverExit = false;
    bool DriverWasKilled = false;
    // Where the driver was let out: traffic may push the empty car on afterwards.
    Engine::Vector3 DropPoint{0.f};
    float MaxDistanceToDrop = 20.f;

    void InitChase(Engine::Rigidbody& vehicleBody);
    void InitWaypointTour(const std::vector<Engine::Ref<Engine::SceneObject>>& points, Engine::Rigidbody& vehicleBody);
    void DeInit();
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    virtual void ChangeDropedCopKillEvent() { copDeath.Unsubscribe(); }
    void Drowning();
    void OnSensorStay(Engine::Collider& otherCollider, Sensor sensor);
    void KeepNavigatorPlace();

    bool IsWorking() const { return isWorking; }
    bool IsStacked() const { return isStacked; }
    float StackTimer() const { return stackTimer; }
    float Speed() const { return speed; }
    float CruiseVel() const { return cruiseVel; }
    Tactic CurrentTactic() const { return tactic; }
    int WaypointIndex() const { return waypointIndex; }
    DrivableVehicle* Vehicle() const { return drivableVehicle.get(); }
    Engine::Rigidbody* Target() const { return target.get(); }
    HitEntity* InstanceDriver() const { return instanceDriver.get(); }
    Engine::BoxCollider* SensorBox(Sensor s) const { return sensors[static_cast<size_t>(s)].get(); }
    bool SensorFlag(Sensor s) const { return flags[static_cast<size_t>(s)]; }
    // The last throttle and steer handed to the body, for tests and the run report.
    float LastThrottle() const { return lastThrottle; }
    float LastSteer() const { return lastSteer; }
    const std::vector<Engine::Vector3>& PlannedPath() const { return plannedPath.corners; }

    // Steps of the physics step, public so tests can drive them one at a time.
    void ProceedSensors(float& throttle, float& steer, float wantedSpeed) const;
    void ProceedStack(float& throttle, float& steer, float deltaTime);
    void UpdateSensors();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("Triggers", &Autopilot::Triggers);
        t.Field("NavAgent", &Autopilot::NavAgent);
        t.Field("DropPassengersBlockingLayer", &Autopilot::DropPassengersBlockingLayer);
        t.Field("MaxDistanceToDrop", &Autopilot::MaxDistanceToDrop);
        t.Operation("DeInit", &Autopilot::DeInit);
        t.Operation("DropPassangers", &Autopilot::DropPassangers);
    }

protected:
    // The car stands braked and the planning stops; what is next is up to the caller.
    void Halt();
    // The death of whoever got out; DeInit lets go of it, so a reused autopilot hears no earlier one.
    Engine::Subscription copDeath;

private:
    void Init(Tactic newTactic, Engine::Rigidbody& vehicleBody);
    void InitSensors();
    static void SetSizeX(Engine::BoxCollider& box, float x);
    static void SetLocalX(Engine::Component& component, float x);
    void SetDestination(const Engine::Vector3& point, float timeOut);
    Engine::Vector3 DesiredDirection() const;
    void ChaseStep(float deltaTime);
    void WaypointTourStep(float deltaTime);
    bool CanDropHere() const;
    void ThrottleFixedUpdate(float throttle, float deltaTime);
    void SteeringFixedUpdate(float steer, float deltaTime);
    void ControllWheelsState();
    void DropSensorsStatus() { flags = {}; }
    void SetAllWheels(float brake, float motor, float steer);
    bool FirstWheelSimulated() const;

    std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
    int waypointIndex = 0;
    Tactic tactic = Tactic::Chase;
    Engine::Ref<Engine::Rigidbody> target;
    int waterMask = 0;
    Engine::Ref<DrivableVehicle> drivableVehicle;
    std::vector<Engine::Ref<SimpleWheelController>> wheels;
    std::vector<Engine::Ref<SimpleWheelController>> steeringWheels;
    Engine::Ref<Engine::Rigidbody> rootBody;
    Engine::Ref<Engine::AudioSource> engineAudioSource;
    Engine::Ref<HitEntity> instanceDriver;
    float speed = 0.f;
    std::optional<SlowUpdateProc> slowUpdateProc;
    float cruiseVel = 20.f;
    std::array<bool, 5> flags{};
    float stackTimer = 0.f;
    bool isStacked = false;
    bool isWorking = false;
    float exitBlockTime = 0.f;
    int stackSteerSign = 0;
    std::array<Engine::Ref<Engine::BoxCollider>, 5> sensors{};
    Engine::NavMeshPath plannedPath;
    bool hasDestination = false;
    float lastThrottle = 0.f;
    float lastSteer = 0.f;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game::Vehicle

VANTAGE_ENUM_NAMES(Game::Vehicle::Autopilot::Tactic, {Game::Vehicle::Autopilot::Tactic::Chase, "Chase"},
                   {Game::Vehicle::Autopilot::Tactic::WaypointTour, "WaypointTour"})
