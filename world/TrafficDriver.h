#pragma once
// The civilian driver of a traffic car, a pooled child of the car: follows the lanes of the road graph at
// a cruising speed drawn per car, stops while anything stays in the look-ahead box in front of it (cars,
// people, the boxes of red lights), honks while held up, and gives the car back to the traffic once it
// has left the active sectors unseen. Far from the camera the car glides on simulated wheels.
#include <optional>
#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "core/timing/SlowUpdateProc.h"

namespace Game::Vehicle {
class DrivableVehicle;
class SimpleWheelController;
} // namespace Game::Vehicle

namespace Game::Traffic {
struct RoadPoint;
}

namespace Game {

class TrafficDriver : public Engine::Component {
    VANTAGE_COMPONENT("TrafficDriver")
public:
    static constexpr float StabilizationForce = 1000000.f;
    static constexpr float ReturnToLineSpeed = 3.f;
    static constexpr float LineFollowAccuracy = 0.1f;
    static constexpr float SpeedAccuracy = 0.1f;
    static constexpr float MinSpeedValue = 0.2f;
    static constexpr float StayTimeout = 0.3f;
    static constexpr float CollideTriggerSpeedCoef = 1.2f;
    static constexpr float MinTriggerSize = 2.f;
    static constexpr float KlaxonTimeoutMax = 15.f;
    static constexpr float KlaxonTimeoutMin = 3.f;
    static constexpr float SpeedLimitDistance = 30.f;
    static constexpr float SpeedLimit = 100.f;
    static constexpr float OnBrakeForceMultiplier = 3.f;
    static constexpr float OnBrakeForceRate = 3.f;
    static constexpr float AccelerationImitationRate = 0.4f;
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr const char* PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 0.2f;
    static constexpr float KmhToMs = 0.2777778f;
    static constexpr float NextSegmentDistance = 3.f;
    static constexpr float UnstickDistance = 0.25f;
    static constexpr float UnstickStep = 0.1f;
    static constexpr float InitRangeGrace = 2.f;
    // A car held up only by cars crossing or coming the other way, or by people on foot, gives way this
    // long, then edges on past them until it has covered CrossCreepDistance: two cars turning across each
    // other, or a car and a pedestrian who each wait for the other, would otherwise stand for ever.
    static constexpr float CrossPatience = 5.f;
    static constexpr float CrossCreepDistance = 10.f;
    static constexpr float SameWayDot = 0.7f;
    // A gliding car that has stood this many half-second checks with a free road, pushing against
    // something its box does not see (a kerb, a wall it swung into), is put back on its lane while
    // nobody looks.
    static constexpr int StuckChecksBeforeReset = 6;
    static constexpr float ResetUnseenDistance = 80.f;
    // A car that has hardly moved for this long (two cars wedged nose to nose on a corner, each edging past
    // the other) goes back to the pool unless the camera is near, and the traffic fills its place.
    static constexpr float StalledSecondsBeforeRecycle = 40.f;
    static constexpr float StalledDistance = 1.f;
    static constexpr float SlowUpdateTime = 0.5f;
    static inline int PseudoObstacleLayerNumber = -1;

    Engine::Ref<Engine::Rigidbody> RootBody;
    Engine::Ref<Engine::SceneObject> InitialPoint;
    Engine::Ref<Engine::AudioSource> EngineAudioSource;
    bool IsControlled = true;
    // The layers whose colliders hold the car up inside its look-ahead box. Static scenery is left out in
    // the city: the lanes keep clear of it, and a pole brushed on a turn would hold the car for ever.
    uint32_t ObstacleLayers = 0xFFFFFFFFu;

    TrafficDriver();

    void Init(Engine::Rigidbody* rb, Engine::SceneObject* initialPoint, Traffic::RoadPoint* fromPoint,
              Traffic::RoadPoint* toPoint, int line);
    void DeInit();
    void DisableControll();
    // Metres per second: 0 while held up, the cruising speed capped near a slower point.
    float CalcCurrentCruiseVel() const;

    bool RoadBlocked() const { return roadBlocked; }
    const Engine::BoxCollider* LookAheadBox() const { return trigger.get(); }
    float Speed() const { return speed; }
    float CruiseVel() const { return cruiseVel; }
    float Throttle() const { return throttle; }
    float SteerValue() const { return steer; }
    Traffic::RoadPoint* FromPoint() const { return fromPoint; }
    Traffic::RoadPoint* ToPoint() const { return toPoint; }
    int Line() const { return line; }
    const Engine::Vector3& Target() const { return target; }
    const Engine::Vector3& StartLine() const { return startLine; }
    // The road point the car set off from.
    const Engine::Vector3& InitPoint() const { return initPoint; }
    Vehicle::DrivableVehicle* Vehicle() const { return drivableVehicle.get(); }
    float KlaxonTimeout() const { return klaxonTimeout; }
    bool GivingWayUp() const { return creepFrom.has_value(); }
    float AccelerationImitation() const { return accelerationImitation; }
    // The steering angle for a speed and a steer value, degrees; a car without a top speed steers fully.
    static float SteeringAngle(float speed, float steer, float maxSpeedKmh, float steerMaxAngle);
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        t.Field("EngineAudioSource", &TrafficDriver::EngineAudioSource);
        t.Field("IsControlled", &TrafficDriver::IsControlled);
        t.Field("ObstacleLayers", &TrafficDriver::ObstacleLayers);
        t.Operation("DisableControll", &TrafficDriver::DisableControll);
    }

private:
    void FollowLane(float dt);
    void SlowUpdate();
    bool UsesSimulatedWheels() const;
    bool OnGround() const;
    bool IsOwnCollider(const Engine::Collider& other) const;
    void RecalcLine();
    void PutBackOnLane(Engine::Rigidbody& body);

    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50.f;
    int steerMaxAngle = 60;
    Traffic::RoadPoint* fromPoint = nullptr;
    Traffic::RoadPoint* toPoint = nullptr;
    int line = 1;
    Engine::Vector3 startLine{0.f};
    Engine::Vector3 target{0.f};
    float cruiseVel = 20.f;
    Engine::Ref<Vehicle::DrivableVehicle> drivableVehicle;
    std::vector<Engine::Ref<Vehicle::SimpleWheelController>> wheels;
    std::vector<Engine::Ref<Vehicle::SimpleWheelController>> steeringWheels;
    bool isMotorcycle = false;
    float speed = 0.f;
    float stayTimeout = 0.f;
    bool roadBlocked = false;
    SlowUpdateProc slowUpdateProc;
    Engine::Ref<Engine::BoxCollider> trigger;
    float klaxonTimeout = KlaxonTimeoutMin;
    double initTime = 0;
    Engine::Vector3 initPoint{0.f};
    float accelerationImitation = 1.f;
    float steer = 0.f;
    Engine::Ref<Vehicle::DrivableVehicle> lastVehicle;
    Engine::Ref<Engine::SceneObject> pseudoObsacleObject;
    bool calculateStartSpeed = false;
    float startSpeedTimeLeft = 0.f;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;
    Engine::Vector3 lastPosition{0.f};
    float throttle = 0.f;
    Engine::Vector3 dirVector{0.f};
    Engine::Vector3 dir{0.f, 0.f, 1.f};
    std::mt19937 random_{std::random_device{}()};
    bool crossSeen = false;  // a crossing or oncoming car was in the box this step
    bool otherSeen = false;  // anything else was
    float crossWait = 0.f;
    int stuckChecks = 0;
    // Game seconds the car has hardly moved, whatever held it; see StalledSecondsBeforeRecycle.
    float stalledSeconds = 0.f;
    // Metres from the driver's place to the car's nose: the look-ahead box reaches that much further, so
    // a car standing at a red light still has the light's box in it and does not creep through.
    float noseReach = 0.f;
    Engine::Vector3 stalledAt{0.f};
    std::optional<Engine::Vector3> creepFrom;
};

} // namespace Game
