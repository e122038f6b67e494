/*
 * Drives a vehicle by working out throttle and steering on each physics step, either to chase the
 * player or to tour waypoints. InitChase or InitWaypointTour comes first: both go through Init,
 * which binds body, vehicle and wheels and sets isWorking, without which the step and frame
 * methods return at once. Sensor contacts raise flags, the tactic step turns the planned path into
 * a wished course, ProceedSensors and ProceedStack bend it, and the two FixedUpdate methods turn
 * it into forces and wheel settings. A chase can end in DropPassangers and deep water in Halt;
 * DeInit then drops the bindings.
 */
#include "vehicles/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "camera/CameraManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/utils/GameManager.h"
#include "core/pool/PoolManager.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "npc/HumanoidStatusNPC.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/SimpleWheelController.h"
#include "world/TrafficManager.h"

namespace Game::Vehicle {

namespace Math = Engine::Math;
using Engine::Vector3;

namespace {

// Converts metres per second to km/h. The member speed is in metres per second, while cruiseVel,
// MaxSpeed and SpeedLimit are in km/h: 36 km/h divided by 3.6 is 10 m/s.
constexpr float kKmh = 3.6f;

Vector3 Horizontal(Vector3 v) {
    v.y = 0.f;
    return v;
}

float HorizontalDistance(const Vector3& a, const Vector3& b) { return Math::Magnitude(Horizontal(a - b)); }

// The sign of 0 is +1 here, as the steering and braking rules want.
float SignOrPlus(float v) { return v < 0.f ? -1.f : 1.f; }

} // namespace

// The front box grows twice as fast with speed as the others. The two blocking boxes get 3 units
// on top, so they still have length at a standstill, when the other boxes shrink to 0.
float Autopilot::SensorsExpander(Sensor s) { return s == Sensor::Front ? 2.f : 1.f; }
float Autopilot::SensorsShift(Sensor s) {
    return (s == Sensor::LeftBlocking || s == Sensor::RightBlocking) ? 3.f : 0.f;
}

// --- creation and set-up ------------------------------------------------------------------------------------

void Autopilot::OnCreate() {
    // The navigation mesh is baked with one walkable area; without a water area nothing counts as water.
    waterMask = 0;
    if (!NavAgent) NavAgent = GetComponentInChildren<Engine::NavMeshAgent>(true);
    if (!NavAgent && GameManager::ShowDebugs)
        Engine::Log::Error("Autopilot: the navigation agent was not found", gameObject().name());
    engineAudioSource = GetComponent<Engine::AudioSource>();
    // Box lengths are refreshed through this slower timer, which OnPhysicsStep advances, and not
    // on each step.
    slowUpdateProc.emplace([this] { UpdateSensors(); }, SensorsUpdatePeriod);
    if (Engine::SceneObject* triggers = Triggers.get()) {
        for (CollisionTrigger* trigger : triggers->GetComponentsInChildren<CollisionTrigger>(true)) {
            auto* box = trigger->gameObject().GetComponent<Engine::BoxCollider>();
            // SensorType picks the slot, and the flags use the same index. A second trigger of one
            // kind replaces the first, and a trigger without a box leaves the slot null, which the
            // loop below reports.
            sensors[static_cast<size_t>(trigger->SensorType)] = box;
        }
    }
    for (size_t i = 0; i < sensors.size(); ++i)
        if (!sensors[i])
            Engine::Log::Error("Autopilot: Triggers holds no box sensor of kind " + std::to_string(i),
                               gameObject().name());
}

void Autopilot::InitChase(Engine::Rigidbody& vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    DrivableVehicle* vehicle = drivableVehicle.get();
    cruiseVel = vehicle ? vehicle->MaxSpeed : cruiseVel;
    // The car starts already rolling: with MaxSpeed 120 and SpeedLimit 90 it sets off at 90 / 3.6
    // = 25 m/s. The cap applies to this start alone, and cruiseVel stays at 120.
    vehicleBody.SetVelocity(vehicleBody.transform().forward() * (std::min(cruiseVel, SpeedLimit) / kKmh));
}

void Autopilot::InitWaypointTour(const std::vector<Engine::Ref<Engine::SceneObject>>& points,
                                 Engine::Rigidbody& vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = points;
    if (waypoints.size() > 1) {
        const Vector3 at = vehicleBody.transform().position();
        // The tour begins at the nearest waypoint, not the first in the list, so a car placed in
        // mid-route does not turn back. Null entries are skipped.
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < waypoints.size(); ++i) {
            const Engine::SceneObject* p = waypoints[i].get();
            if (!p) continue;
            const float d = Math::Distance(at, p->transform().position());
            if (d < best) {
                best = d;
                waypointIndex = static_cast<int>(i);
            }
        }
        if (const Engine::SceneObject* p = waypoints[static_cast<size_t>(waypointIndex)].get())
            SetDestination(p->transform().position(), 0.f);
    }
    // A random 20 to 69 percent of the top speed makes touring cars differ: a roll of 40 on a
    // MaxSpeed of 150 gives 60 km/h, which SpeedLimit may lower further.
    const int r = std::uniform_int_distribution<int>(20, 69)(random_);
    const float maxSpeed = drivableVehicle ? drivableVehicle->MaxSpeed : cruiseVel;
    cruiseVel = std::min(maxSpeed * static_cast<float>(r) / 100.f, SpeedLimit);
}

// Shared start of both tactics. It clears the path and the wheel lists of an earlier drive, so
// callers set their speeds, waypoints and destination after it.
void Autopilot::Init(Tactic newTactic, Engine::Rigidbody& vehicleBody) {
    tactic = newTactic;
    rootBody = &vehicleBody;
    drivableVehicle = vehicleBody.gameObject().GetComponent<DrivableVehicle>();
    wheels.clear();
    steeringWheels.clear();
    for (SimpleWheelController* w : vehicleBody.gameObject().GetComponentsInChildren<SimpleWheelController>(true)) {
        wheels.emplace_back(w);
        if (w->IsSteeringWheel) steeringWheels.emplace_back(w);
    }
    DrivableVehicle* vehicle = drivableVehicle.get();
    // Engine sounds exist on CarSpecific, so a vehicle with another specific, or with an empty
    // first sound, drives without starting one here.
    if (auto* car = vehicle ? dynamic_cast<CarSpecific*>(vehicle->VehicleSpecificPrefab.get()) : nullptr) {
        if (!car->EngineSounds.empty() && car->EngineSounds.front())
            if (Engine::AudioSource* source = engineAudioSource.get()) {
                source->clip = car->EngineSounds.front();
                source->loop = true;
                source->Play();
            }
    }
    // Halt and DropPassangers leave the brakes applied, so a new drive has to release them first.
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(0.f);
    // Reads the vehicle's width and height, so drivableVehicle must be set by now.
    InitSensors();
    if (Engine::NavMeshAgent* agent = NavAgent.get()) {
        agent->gameObject().SetActive(true);
        agent->SetStopped(false);
    }
    KeepNavigatorPlace();
    plannedPath.ClearCorners();
    hasDestination = false;
    // Far enough in the past that the first SetDestination gets through its time-out even at time
    // 0, since 0 - (-1000) is well over the 1 second the steps ask for.
    lastTimeSetDestination = -1000.f;
    isWorking = true;
}

// Undoes Init so the same autopilot can be bound to another vehicle, and clears the stuck and exit
// timers, which would otherwise carry over into the next drive.
void Autopilot::DeInit() {
    isWorking = false;
    if (Engine::NavMeshAgent* agent = NavAgent.get()) agent->gameObject().SetActive(false);
    KeepNavigatorPlace();
    speed = 0.f;
    stackTimer = 0.f;
    isStacked = false;
    exitBlockTime = 0.f;
    stackSteerSign = 0;
    if (Engine::AudioSource* source = engineAudioSource.get()) {
        source->Stop();
        source->clip = nullptr;
    }
    // Must run before the wheel lists are cleared, because it reaches the wheels through them.
    SetAllWheels(0.f, 0.f, 0.f);
    drivableVehicle = nullptr;
    wheels.clear();
    steeringWheels.clear();
    rootBody = nullptr;
    target = nullptr;
    waypoints.clear();
    waypointIndex = 0;
    instanceDriver = nullptr;
    // The handler captures this, so the cop of a finished drive must no longer call into it.
    copDeath.Unsubscribe();
    plannedPath.ClearCorners();
    hasDestination = false;
    DriverExit = false;
    DriverWasKilled = false;
    DropSensorsStatus();
}

// --- sensors ------------------------------------------------------------------------------------------------

void Autopilot::SetSizeX(Engine::BoxCollider& box, float x) { box.size.x = x; }

void Autopilot::SetLocalX(Engine::Component& component, float x) {
    Vector3 p = component.transform().localPosition();
    p.x = x;
    component.transform().SetLocalPosition(p);
}

// Fits the boxes to the vehicle. For a width of 2 the front box is 1 wide and the side ones 0.5,
// so c is 0.75: the right box covers 0.5 to 1 and the left one mirrors it, and the three together
// span the width without a gap.
void Autopilot::InitSensors() {
    const DrivableVehicle* vehicle = drivableVehicle.get();
    const VehicleSpecific* specific = vehicle ? vehicle->VehicleSpecificPrefab.get() : nullptr;
    const float w = specific ? specific->MaxWidth : 2.f;
    const float h = specific ? specific->MaxHeight : VehicleSpecific::kDefaultMaxHeight;
    auto box = [this](Sensor s) { return sensors[static_cast<size_t>(s)].get(); };
    if (auto* front = box(Sensor::Front)) SetSizeX(*front, w * 0.5f);
    if (auto* left = box(Sensor::Left)) SetSizeX(*left, w * 0.25f);
    if (auto* right = box(Sensor::Right)) SetSizeX(*right, w * 0.25f);
    if (auto* front = box(Sensor::Front); front && box(Sensor::Right)) {
        const float c = (front->size.x + box(Sensor::Right)->size.x) * 0.5f;
        SetLocalX(*box(Sensor::Right), c);
        if (auto* left = box(Sensor::Left)) SetLocalX(*left, -c);
    }
    // Places the box just outside the body: with width 2 and box size 1 it sits at x 1.5 and
    // covers 1 to 2. The left one takes the same distance with a minus sign.
    if (auto* rightBlock = box(Sensor::RightBlocking)) SetLocalX(*rightBlock, (w + rightBlock->size.x) * 0.5f);
    if (auto* leftBlock = box(Sensor::LeftBlocking)) SetLocalX(*leftBlock, -(w + leftBlock->size.x) * 0.5f);
    for (const auto& s : sensors) {
        if (Engine::BoxCollider* b = s.get()) {
            b->size.y = h;
            // Half the height as centre puts the bottom of the box at local 0 and its top at h.
            b->center.y = h * 0.5f;
        }
    }
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    // The absolute value gives a reversing car the same reach, and the cap stops the boxes from
    // growing without end.
    const float v = std::min(std::fabs(speed), MaxSensorVelocity);
    for (size_t i = 0; i < sensors.size(); ++i) {
        Engine::BoxCollider* b = sensors[i].get();
        if (!b) continue;
        const Sensor kind = static_cast<Sensor>(i);
        const float length = v * SensorSizeVelocityFactor * SensorsExpander(kind) + SensorsShift(kind);
        b->size.z = length;
        // Centring at half the length keeps the rear face at local z 0, so the box grows forwards
        // only: a length of 8 covers 0 to 8.
        b->center.z = length * 0.5f;
    }
}

// Raises the flag for one sensor. A collider without a rigid body counts at once; one with a body
// must not be the car's own and has to pass the closing test.
void Autopilot::OnSensorStay(Engine::Collider& otherCollider, Sensor sensor) {
    const Engine::Rigidbody* body = rootBody.get();
    if (!body) return;
    if (const Engine::Rigidbody* other = otherCollider.attachedRigidbody()) {
        if (other == body) return;
        const Vector3 r = other->velocity() - body->velocity();
        const float d = Math::Dot(body->transform().forward(), r);
        const float distance = Math::Distance(other->transform().position(), body->transform().position());
        // d is negative while the other body closes in. At a distance of 15 the flag needs d of
        // -10 or less, a closing speed of 10 m/s; at 3 it is raised even for a body drawing away
        // at up to 2 m/s.
        if (d > -(distance - 5.f)) return;
    }
    flags[static_cast<size_t>(sensor)] = true;
}

// Takes the wished steering and speed and returns throttle and corrected steering. While the car
// is stuck it leaves steer alone and throttle at 0, because ProceedStack then decides both.
void Autopilot::ProceedSensors(float& throttle, float& steer, float wantedSpeed) const {
    throttle = 0.f;
    if (isStacked) return;
    const bool frontS = flags[static_cast<size_t>(Sensor::Front)];
    const bool leftS = flags[static_cast<size_t>(Sensor::Left)];
    const bool rightS = flags[static_cast<size_t>(Sensor::Right)];
    const bool leftBlockS = flags[static_cast<size_t>(Sensor::LeftBlocking)];
    const bool rightBlockS = flags[static_cast<size_t>(Sensor::RightBlocking)];
    // Something ahead replaces the wished speed with slightly less than the current one, so the
    // car slows step by step: at 100 km/h it asks for 95.
    if (frontS) wantedSpeed = speed * kKmh * 0.95f;
    // Positive steer is to the right. A blocked side takes away steering towards it but leaves the
    // other direction free.
    if (rightBlockS) steer = std::clamp(steer, -1.f, 0.f);
    if (leftBlockS) steer = std::clamp(steer, 0.f, 1.f);
    // An obstacle on the left pushes the car right unless that side is blocked. When both front
    // corners report one, this branch is tested first, so the car goes right.
    if (leftS && !rightBlockS)
        steer += 0.5f;
    else if (rightS && !leftBlockS)
        steer -= 0.5f;
    // Throttle is proportional to the speed error and full once the error reaches SpeedAccuracy.
    // If that were 10, wanting 95 at 100 km/h would give -0.5.
    throttle = std::clamp((wantedSpeed - speed * kKmh) / SpeedAccuracy, -1.f, 1.f);
    steer = std::clamp(steer, -1.f, 1.f);
}

void Autopilot::ProceedStack(float& throttle, float& steer, float deltaTime) {
    if (!isStacked) return;
    // The timer that counted up to StackTimeToAction in OnPhysicsStep now runs down, so the
    // manoeuvre lasts about that long.
    float t = stackTimer;
    if (t > 0.f) {
        stackTimer = t - deltaTime;
        t = stackTimer;
    } else {
        isStacked = false;
        stackSteerSign = 0;
    }
    throttle = -1.f;
    // Chosen once, against the wished direction, and then held so the wheels do not flip with each
    // new wish: a steer of 0.3 gives -1 while reversing.
    if (stackSteerSign == 0) stackSteerSign = static_cast<int>(-SignOrPlus(steer));
    steer = static_cast<float>(stackSteerSign);
    if (t - std::trunc(t / 2.f) <= OneWayTime) {
        // Driving forwards with the opposite lock turns the nose the same way as the reversing
        // phase did, so the two add up.
        throttle = 1.f;
        steer = static_cast<float>(-stackSteerSign);
    }
}

// --- the physics step -----------------------------------------------------------------------------------------

void Autopilot::OnPhysicsStep() {
    if (!isWorking) return;
    DrivableVehicle* vehicle = drivableVehicle.get();
    Engine::Rigidbody* body = rootBody.get();
    // The body may go away during a drive; the autopilot then switches itself off.
    if (!body) {
        isWorking = false;
        return;
    }
    const float dt = Engine::Time::fixedDeltaTime();
    // Checked before any driving, so a car in deep water gets no more throttle or steering.
    if (vehicle && vehicle->DeepInWater) {
        Drowning();
        return;
    }
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
    // The forward part of the velocity, negative in reverse; the steering and braking rules depend
    // on that sign.
    speed = body->transform().InverseTransformDirection(body->velocity()).z;
    // Uses the full velocity, so a car sliding sideways does not count as stuck.
    if (Math::Magnitude(body->velocity()) * kKmh < StackVelocity && !isStacked) {
        stackTimer += dt;
        if (stackTimer > StackTimeToAction) isStacked = true;
    }
    if (tactic == Tactic::Chase)
        ChaseStep(dt);
    else
        WaypointTourStep(dt);
    if (DrivableVehicle* v = drivableVehicle.get()) v->ApplyStabilization(dt * StabilizationForce);
    // Flags live for one step. OnSensorStay has to raise them again, so an obstacle is forgotten
    // soon after it leaves the box.
    DropSensorsStatus();
}

// One step of the chase. Near a slow target it lines up, brakes and tries to let the crew out;
// otherwise it heads for a point in front of the target.
void Autopilot::ChaseStep(float dt) {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    Game::Player* hero = interactions ? interactions->Player() : nullptr;
    // Looked up afresh on each step, since the player may get into or out of a vehicle at any
    // moment; the vehicle's body goes before the hero's own.
    target = nullptr;
    if (interactions && interactions->inVehicle && interactions->LastDrivableVehicle)
        target = interactions->LastDrivableVehicle->GetComponent<Engine::Rigidbody>();
    else if (hero)
        target = hero->rigidbody ? hero->rigidbody.get() : hero->GetComponent<Engine::Rigidbody>();
    const Engine::Rigidbody* goal = target.get();
    Engine::Rigidbody* body = rootBody.get();
    if (!goal || !body) {
        ThrottleFixedUpdate(0.f, dt);
        return;
    }
    const Engine::Transform& car = body->transform();
    const Engine::Transform& aim = goal->transform();
    const float h = HorizontalDistance(car.position(), aim.position());
    float throttle = 0.f;
    float steer = 0.f;
    if (h < MaxDistanceToDrop && Math::Magnitude(goal->velocity()) < MaxTargetVelocityToDrop / kKmh) {
        // Steers by the target's heading instead of its position, which brings the car parallel to
        // it while the wished speed of 0 brakes.
        steer = car.InverseTransformDirection(aim.forward()).x;
        ProceedSensors(throttle, steer, 0.f);
        if (speed < MaxTargetVelocityToDrop && exitBlockTime <= 0.f) {
            // Spaces out the exit checks: after a blocked try the next one waits for
            // ExitBlockedCheckFreq.
            exitBlockTime = ExitBlockedCheckFreq;
            if (CanDropHere()) {
                isWorking = false;
                DropPassangers();
                // DropPassangers has already stopped the body and set the brakes, so throttle and
                // steering must not be applied after it.
                return;
            }
        }
    } else {
        const Vector3 chasePoint = aim.position() + aim.forward() * TargetForwardShift;
        Vector3 wanted;
        if (h > NavigatorToUseDistance) {
            // Replans at most once a second, although the target moves all the time; between plans
            // the car follows the old path.
            SetDestination(chasePoint, 1.f);
            wanted = DesiredDirection();
            // A zero direction means no path corner is left to reach, so the car goes straight for
            // the point.
            if (Math::SqrMagnitude(Horizontal(wanted)) < 1e-6f) wanted = chasePoint - car.position();
        } else {
            wanted = chasePoint - car.position();
        }
        const Vector3 u = Math::Normalized(wanted);
        Vector3 local = car.InverseTransformDirection(u);
        // With the height dropped and the rest normalized, x is the sine of the angle to the
        // wished direction: 30 degrees to the right gives 0.5.
        steer = Math::Normalized(Vector3(local.x, 0.f, local.z)).x;
        float wantedSpeed = cruiseVel;
        if (Math::Dot(car.forward(), u) < 0.f) {
            // A point straight behind has x near 0 and would barely steer, so full lock is used,
            // at a tenth of the speed.
            steer = SignOrPlus(steer);
            wantedSpeed *= 0.1f;
        }
        if (HorizontalDistance(car.position(), chasePoint) < CheckChaseDistance) wantedSpeed = 0.f;
        ProceedSensors(throttle, steer, wantedSpeed);
        ProceedStack(throttle, steer, dt);
    }
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
    if (exitBlockTime > 0.f) exitBlockTime -= dt;
}

void Autopilot::WaypointTourStep(float dt) {
    if (waypoints.empty()) return;
    Engine::Rigidbody* body = rootBody.get();
    if (!body) return;
    const Engine::Transform& car = body->transform();
    const Engine::SceneObject* current = waypoints[static_cast<size_t>(waypointIndex)].get();
    if (current && Math::Distance(car.position(), current->transform().position()) < CheckDistance) {
        // Wraps round to make the tour a loop: after index 3 of 4 waypoints comes 0.
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
        if (const Engine::SceneObject* next = waypoints[static_cast<size_t>(waypointIndex)].get())
            SetDestination(next->transform().position(), 1.f);
    }
    const Vector3 desired = DesiredDirection();
    float steer = 0.f;
    // Without a direction steer stays 0, and the car keeps cruising straight ahead.
    if (Math::SqrMagnitude(desired) > 1e-6f) {
        const Vector3 local = car.InverseTransformDirection(desired);
        steer = Math::Normalized(Vector3(local.x, 0.f, local.z)).x;
        if (Math::Dot(car.forward(), desired) < 0.f) steer = SignOrPlus(steer);
    }
    float throttle = 0.f;
    ProceedSensors(throttle, steer, cruiseVel);
    ProceedStack(throttle, steer, dt);
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
}

// --- planning ---------------------------------------------------------------------------------------------

void Autopilot::SetDestination(const Vector3& point, float timeOut) {
    const float now = static_cast<float>(Engine::Time::time());
    // A call that comes too early is dropped, and both the old path and its time stay as they
    // were.
    if (now - lastTimeSetDestination < timeOut) return;
    lastTimeSetDestination = now;
    hasDestination = true;
    const Engine::Rigidbody* body = rootBody.get();
    Engine::NavigationSystem* nav = Engine::NavigationSystem::Current();
    plannedPath.ClearCorners();
    if (body && nav && nav->hasNavMesh())
        nav->CalculatePath(body->transform().position(), point, Engine::kNavAllAreas, plannedPath);
    // With no mesh or no path found, the point itself becomes the single corner, so the car drives
    // straight at it.
    if (plannedPath.corners.empty()) plannedPath.corners.push_back(point);
}

// The way the planned path leaves from where the car is now: the first corner not yet reached.
Vector3 Autopilot::DesiredDirection() const {
    const Engine::Rigidbody* body = rootBody.get();
    if (!body || !hasDestination || plannedPath.corners.empty()) return Vector3(0.f);
    const Vector3 at = body->transform().position();
    for (const Vector3& corner : plannedPath.corners) {
        if (HorizontalDistance(corner, at) > PathCornerReach) return Math::Normalized(Horizontal(corner - at));
    }
    // Zero tells the callers that no direction is known; each then uses its own fallback.
    return Vector3(0.f);
}

bool Autopilot::CanDropHere() const {
    DrivableVehicle* vehicle = drivableVehicle.get();
    if (!vehicle || vehicle->DeepInWater) return false;
    Vector3 offset(0.f);
    if (vehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, vehicle->transform().position(), offset, true))
        return false;
    // OnCreate sets the mask to 0, and with that value the door test alone decides.
    if (waterMask == 0) return true;
    Engine::NavigationSystem* nav = Engine::NavigationSystem::Current();
    if (!nav || !nav->hasNavMesh()) return true;
    Engine::NavMeshHit hit;
    if (!nav->SamplePosition(vehicle->transform().position(), hit, 2.f, Engine::kNavAllAreas)) return true;
    return (hit.mask & waterMask) == 0;
}

// --- forces and wheels --------------------------------------------------------------------------------------

bool Autopilot::FirstWheelSimulated() const {
    // The first wheel stands for the whole set, so the wheels are expected to be in the same
    // state.
    const SimpleWheelController* first = wheels.empty() ? nullptr : wheels.front().get();
    return first && first->IsSimulateWheel();
}

void Autopilot::ThrottleFixedUpdate(float throttle, float dt) {
    lastThrottle = throttle;
    Engine::Rigidbody* body = rootBody.get();
    DrivableVehicle* vehicle = drivableVehicle.get();
    const bool simulated = FirstWheelSimulated();
    float force = throttle * PullForce * dt;
    // Opposite signs mean the push works against the motion, so it counts as braking and gets its
    // own multiplier.
    if (SignOrPlus(throttle) * SignOrPlus(speed) < 0.f) force *= OnBrakeForceMultiplier;
    if (simulated) force *= SimulatedWheelsForceFactor;
    // A car in the air gets no push, although its wheels still receive their torque below.
    if (body && vehicle && vehicle->OnGround) body->AddRelativeForce(Vector3(0.f, 0.f, force));
    const float forwardKmh = body ? Math::Dot(body->velocity(), transform().forward()) * kKmh : 0.f;
    const float realTorque = wheels.empty() ? 0.f : dt * throttle * EngineTorque / static_cast<float>(wheels.size());
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get())
            wheel->SetMotorTorque(wheel->IsSimulateWheel() ? forwardKmh : realTorque);
}

void Autopilot::SteeringFixedUpdate(float steer, float dt) {
    lastSteer = steer;
    Engine::Rigidbody* body = rootBody.get();
    DrivableVehicle* vehicle = drivableVehicle.get();
    // In reverse the same wheel lock swings the nose the other way, so the turn is multiplied by
    // the direction of travel.
    const float s = SignOrPlus(speed);
    if (body) {
        if (FirstWheelSimulated()) {
            // Simulated wheels do not turn the body, so it is rotated here, but not at 1 m/s or
            // less or off the ground, where it would spin on the spot.
            if (Math::Magnitude(body->velocity()) > 1.f && vehicle && vehicle->OnGround) {
                Engine::Transform& t = body->transform();
                const Vector3 f = Math::Lerp(t.forward(), t.right() * (steer * s), dt);
                // The blend of two directions can come close to zero length, which cannot be
                // normalized.
                if (Math::SqrMagnitude(f) > 1e-8f) {
                    // Turning the body directly must keep its roll: only the heading changes.
                    const Engine::Quaternion turn = Math::FromToRotation(t.forward(), Math::Normalized(f));
                    t.SetRotation(turn * t.rotation());
                }
            }
        } else {
            body->AddRelativeTorque(Vector3(0.f, s * steer * RotateForce * dt, 0.f));
        }
    }
    const float maxSpeed = vehicle ? vehicle->MaxSpeed : 100.f;
    // Lock narrows with speed. For a MaxSpeed of 120 the divisor is 40 m/s, so at 20 m/s half of
    // SteerMaxAngle is left; a MaxSpeed of 0 gives an angle of 0.
    const float lockShrink = maxSpeed > 0.f ? std::fabs(speed) / (maxSpeed * 1.2f / kKmh) : 1.f;
    const float angle = steer * SteerMaxAngle * (1.f - lockShrink);
    for (const auto& w : steeringWheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetSteerAngle(angle);
}

void Autopilot::SetAllWheels(float brake, float motor, float steer) {
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) {
            wheel->SetBrakeTorque(brake);
            wheel->SetMotorTorque(motor);
            wheel->SetSteerAngle(steer);
        }
}

void Autopilot::ControllWheelsState() {
    DrivableVehicle* vehicle = drivableVehicle.get();
    if (!vehicle || wheels.empty()) return;
    // A car on real wheels is not switched while off the ground; one on simulated wheels may be
    // switched at any time.
    if (!FirstWheelSimulated() && !vehicle->OnGround) return;
    const Vector3 at = vehicle->transform().position();
    bool useReal = false;
    if (const Engine::Camera* cam = Engine::Camera::main()) {
        const float d = Math::Distance(cam->transform().position(), at);
        const CameraManager* cameras = CameraManager::Instance();
        // Close to the camera real wheels are used even out of view; further off, up to
        // DistanceToSwitchWheel, the car must also be in the camera's view. Without a main camera
        // the wheels are simulated.
        useReal = d < NearCameraDistance ||
                  (d < DistanceToSwitchWheel && cameras && cameras->IsInCameraFrustrum(at));
    }
    vehicle->SwitchWheelState(useReal);
}

// Puts the agent back at its parent's origin, so that it travels with the vehicle and does not
// wander off by itself.
void Autopilot::KeepNavigatorPlace() {
    if (Engine::NavMeshAgent* agent = NavAgent.get())
        agent->transform().SetLocalPosition(Vector3(0.f));
}

void Autopilot::OnFrame() {
    if (!isWorking) return;
    ControllWheelsState();
    KeepNavigatorPlace();
}

// --- the end of the drive -----------------------------------------------------------------------------------

void Autopilot::Halt() {
    // Later steps now return at once, so nothing overwrites the brakes set below. The bindings
    // stay until DeInit.
    isWorking = false;
    if (Engine::Rigidbody* body = rootBody.get()) body->SetVelocity(Vector3(0.f));
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(BrakeTorque);
    if (Engine::NavMeshAgent* agent = NavAgent.get()) agent->Stop();
}

void Autopilot::Drowning() { Halt(); }

// Ends the chase: stops the car, puts the driver out and ties him to the pool, so that his traffic
// slot and his object are given back later.
void Autopilot::DropPassangers() {
    isWorking = false;
    DriverExit = true;
    if (Engine::Rigidbody* body = rootBody.get()) {
        body->SetVelocity(Vector3(0.f));
        DropPoint = body->transform().position();
    }
    DrivableVehicle* vehicle = drivableVehicle.get();
    DummyDriver* driver = vehicle ? vehicle->GetComponentInChildren<DummyDriver>() : nullptr;
    if (driver && driver->HaveDriver()) {
        DriverWasKilled = driver->DriverDead;
        // A driver already dead frees his slot at once; a living one frees it when he returns to
        // the pool, through the event added below. The two conditions exclude each other, so these
        // paths do not free it twice.
        if (DriverWasKilled && TrafficManager::InstanceExists()) TrafficManager::Instance().FreeCopVehicleSlot();
        PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
        Game::Player* hero = interactions ? interactions->Player() : nullptr;
        driver->InitOutOfVehicle(false, hero, false);
        vehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        instanceDriver = driver->InitedStatusNPC();
        if (HitEntity* cop = instanceDriver.get()) {
            copDeath = cop->DiedEvent.Subscribe([this] { DropedCopKillEvent(); }, this);
            PoolManager* pool = PoolManager::InstanceExists() ? &PoolManager::Instance() : nullptr;
            if (pool && !DriverWasKilled)
                pool->AddBeforeReturnEvent(&cop->gameObject(), PoolEvent(&copDeath, [](Engine::SceneObject&) {
                                               if (TrafficManager::InstanceExists())
                                                   TrafficManager::Instance().FreeCopVehicleSlot();
                                           }));
            if (pool) {
                // The event may fire much later, when either object could be gone, so it captures
                // references and tests both instead of holding raw pointers.
                Engine::Ref<Engine::SceneObject> copObject(&cop->gameObject());
                Engine::Ref<Engine::SceneObject> carObject(&vehicle->gameObject());
                pool->AddBeforeReturnEvent(&vehicle->gameObject(),
                                           PoolEvent(&instanceDriver, [copObject, carObject](Engine::SceneObject&) {
                                               Engine::SceneObject* c = copObject.get();
                                               Engine::SceneObject* car = carObject.get();
                                               // A cop still attached to the car is returned to the
                                               // pool by himself before the car is; one who has
                                               // left it is not touched.
                                               if (c && car && c->transform().parent() &&
                                                   c->transform().IsChildOf(car->transform()) &&
                                                   PoolManager::InstanceExists())
                                                   PoolManager::Instance().ReturnToPool(c);
                                           }));
            }
        }
    }
    for (const auto& w : wheels)
        if (SimpleWheelController* wheel = w.get()) wheel->SetBrakeTorque(BrakeTorque);
    if (Engine::NavMeshAgent* agent = NavAgent.get()) agent->Stop();
}

} // namespace Game::Vehicle
