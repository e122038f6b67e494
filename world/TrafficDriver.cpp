/*
 * Drives a pooled traffic car along lanes between road points. Init binds the driver to a body and
 * a route; from then on each physics step picks the lane direction, speed and throttle, and each
 * frame turns these into steering, wheel torque, horn and engine pitch. Contacts in the trigger
 * box ahead set roadBlocked, which brings the wanted speed to zero until stayTimeout runs out.
 * SlowUpdate resizes that box, frees stuck cars and hands stalled or distant ones to
 * TrafficManager. DeInit drops the references again.
 */
#include "world/TrafficDriver.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraManager.h"
#include "core/audio/PointSoundManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/time/Clock.h"
#include "vehicles/CarSpecific.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/SimpleWheelController.h"
#include "world/TrafficManager.h"

namespace Game {

namespace {

using Engine::Vector3;

// The clamp on t matters because callers pass dt times a rate: a long frame then lands on the
// target instead of shooting past it.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
// Zero counts as positive, so a standing car steers as one rolling forward.
float Sign(float x) { return x >= 0.f ? 1.f : -1.f; }

} // namespace

TrafficDriver::TrafficDriver() : slowUpdateProc([this] { SlowUpdate(); }, SlowUpdateTime) {}

void TrafficDriver::OnCreate() {
    // Looked up only while negative, so a number that is already set is kept.
    if (PseudoObstacleLayerNumber < 0) PseudoObstacleLayerNumber = Engine::Layers::NameToLayer(PseudoObstaclesLayerName);
    if (!trigger) trigger = GetComponent<Engine::BoxCollider>();
}

void TrafficDriver::Init(Engine::Rigidbody* rb, Engine::SceneObject* initialPoint, Traffic::RoadPoint* from,
                         Traffic::RoadPoint* to, int lane) {
    fromPoint = from;
    toPoint = to;
    line = lane;
    IsControlled = true;
    initPoint = from ? from->Point : Vector3(0.f);
    stayTimeout = 0.f;
    initTime = Engine::Time::timeSinceLevelLoad();
    RootBody = rb;
    InitialPoint = initialPoint;
    // The driver has to stand at its place before noseReach is worked out below, since that
    // measures from its position in the vehicle's space.
    if (initialPoint) {
        transform().SetPosition(initialPoint->transform().position());
        transform().SetRotation(initialPoint->transform().rotation());
    }
    // At 0.51 of its size the centre leaves the near face just ahead of the origin: a box 4 long
    // is centred at 2.04 and starts at 0.04.
    if (Engine::BoxCollider* box = trigger.get())
        box->center = Vector3(0.f, 0.51f * box->size.y, 0.51f * box->size.z);
    RecalcLine();
    Vehicle::DrivableVehicle* vehicle = nullptr;
    if (rb) vehicle = rb->gameObject().GetComponent<Vehicle::DrivableVehicle>();
    drivableVehicle = vehicle;
    wheels.clear();
    steeringWheels.clear();
    isMotorcycle = vehicle && vehicle->GetVehicleType() == VehicleType::Motorbike;
    noseReach = 0.f;
    if (vehicle) {
        for (Vehicle::SimpleWheelController* w : vehicle->gameObject().GetComponentsInChildren<Vehicle::SimpleWheelController>(true)) {
            wheels.emplace_back(w);
            if (w->IsSteeringWheel) steeringWheels.emplace_back(w);
        }
        vehicle->ConstraintsSetup(true);
        if (const Vehicle::VehicleSpecific* specific = vehicle->VehicleSpecificPrefab.get()) {
            pullForce = specific->PullForce;
            engineTorque = specific->EngineTorque;
            rotateForce = specific->RotateForce;
            brakeTorque = specific->BrakeTorque;
            steerMaxAngle = specific->SteerMaxAngle;
        }
        const Vehicle::VehicleSpecific* specific = vehicle->VehicleSpecificPrefab.get();
        const float halfLength = specific ? specific->MaxLength * 0.5f : 0.f;
        const float driverZ = vehicle->transform().InverseTransformPoint(transform().position()).z;
        // Distance from the driver to the front bumper, added later to the trigger's length. A car
        // 4.6 long with the driver 0.3 ahead of its middle gives 2.3 - 0.3 = 2. Without a specific
        // it stays 0.
        noseReach = std::max(0.f, halfLength - driverZ);
        const int k = std::uniform_int_distribution<int>(20, 39)(random_);
        // Cars cruise at 20 to 39 percent of their top speed, capped by SpeedLimit, so they don't
        // all move alike. With a MaxSpeed of 200 and k at 30 that is 60 km/h.
        cruiseVel = std::min(vehicle->MaxSpeed * static_cast<float>(k) / 100.f, SpeedLimit);
    }
    roadBlocked = false;
    creepFrom.reset();
    crossWait = 0.f;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    // Opens the short window in which OnAfterFrame may match the starting speed to whatever stands
    // or drives ahead.
    calculateStartSpeed = true;
    startSpeedTimeLeft = CalculateStartSpeedTime;
    accelerationImitation = 1.f;
    klaxonTimeout = KlaxonTimeoutMin;
    lastPosition = rb ? rb->position() : Vector3(0.f);
    stalledAt = lastPosition;
    stalledSeconds = 0.f;
    // DisableControll leaves the brakes on, so both torques are cleared before the car is driven.
    for (const auto& w : wheels)
        if (Vehicle::SimpleWheelController* wheel = w.get()) {
            wheel->SetMotorTorque(0.f);
            wheel->SetBrakeTorque(0.f);
        }
    if (Engine::AudioSource* source = EngineAudioSource.get(); source && vehicle)
        if (const auto* car = dynamic_cast<const Vehicle::CarSpecific*>(vehicle->VehicleSpecificPrefab.get());
            car && !car->EngineSounds.empty()) {
            source->clip = car->EngineSounds.front();
            source->Play();
        }
}

void TrafficDriver::DeInit() {
    // The wheels are reset before the list is cleared, because afterwards nothing here can reach
    // them.
    for (const auto& w : wheels)
        if (Vehicle::SimpleWheelController* wheel = w.get()) {
            wheel->SetSteerAngle(0.f);
            wheel->SetMotorTorque(0.f);
        }
    wheels.clear();
    if (Engine::AudioSource* source = EngineAudioSource.get()) {
        source->Stop();
        source->clip = nullptr;
    }
    IsControlled = false;
    RootBody = nullptr;
    InitialPoint = nullptr;
    steeringWheels.clear();
    drivableVehicle = nullptr;
    fromPoint = nullptr;
    toPoint = nullptr;
    calculateStartSpeed = false;
    roadBlocked = false;
    creepFrom.reset();
    crossWait = 0.f;
}

// Stops the driving but keeps body, route and wheels, unlike DeInit. With IsControlled off the
// physics step and the frame return early, so the brake torque set here is not overwritten by
// them.
void TrafficDriver::DisableControll() {
    IsControlled = false;
    for (const auto& w : wheels)
        if (Vehicle::SimpleWheelController* wheel = w.get()) {
            wheel->SetMotorTorque(0.f);
            wheel->SetBrakeTorque(brakeTorque);
        }
}

// Refreshes startLine and target from the two road points and the lane number. It has to follow
// any change of these; with a point or the manager missing, the old line stays.
void TrafficDriver::RecalcLine() {
    if (!fromPoint || !toPoint || !Traffic::TrafficManager::InstanceExists()) return;
    Traffic::TrafficManager::Instance().CalcTargetPoint(*fromPoint, *toPoint, line, startLine, target);
}

// Gives the wanted speed in m/s from limits held in km/h. The next point's limit counts only
// within SpeedLimitDistance of it: a cruise of 60 with a limit of 40 stays 60 until then. A
// blocked road gives 0, which FollowLane turns into braking.
float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0.f;
    const Engine::Rigidbody* body = RootBody.get();
    if (toPoint && body && Engine::Math::Distance(body->position(), toPoint->Point) < SpeedLimitDistance)
        return std::min(cruiseVel, toPoint->SpeedLimit) * KmhToMs;
    return cruiseVel * KmhToMs;
}

// The angle shrinks linearly as speed nears top, so a fast car is not thrown round by a full lock.
// With top at 40 m/s, a speed of 10, a steer of 0.5 and a maximum of 30, it is 0.75 * 0.5 * 30 =
// 11.25.
float TrafficDriver::SteeringAngle(float speedMs, float steerValue, float maxSpeedKmh, float maxAngle) {
    const float top = CollideTriggerSpeedCoef * maxSpeedKmh * KmhToMs;
    // A car without a top speed has no speed to ease the steering by.
    const float ease = top > 0.f ? 1.f - std::abs(speedMs) / top : 1.f;
    return ease * steerValue * maxAngle;
}

// The first wheel still alive answers for the whole car; a car with no wheels counts as simulated.
bool TrafficDriver::UsesSimulatedWheels() const {
    for (const auto& w : wheels)
        if (const Vehicle::SimpleWheelController* wheel = w.get()) return wheel->IsSimulateWheel();
    return true;
}

bool TrafficDriver::OnGround() const {
    const Vehicle::DrivableVehicle* v = drivableVehicle.get();
    return v && v->OnGround;
}

// Walks up the parents, so a collider on any child of the vehicle counts as its own and the car
// does not block itself.
bool TrafficDriver::IsOwnCollider(const Engine::Collider& other) const {
    const Vehicle::DrivableVehicle* v = drivableVehicle.get();
    if (!v) return false;
    const Engine::Transform* root = &v->transform();
    for (const Engine::Transform* t = &other.transform(); t; t = t->parent())
        if (t == root) return true;
    return false;
}

void TrafficDriver::OnTriggerStay(Engine::Collider& other) {
    if (!IsControlled || !RootBody) return;
    const int layer = other.gameObject().layer();
    const bool pseudo = layer == PseudoObstacleLayerNumber;
    // The sensing volumes of other things hold nobody up.
    if ((other.isTrigger && !pseudo) || layer < 0 || layer > 31 || !(ObstacleLayers & (1u << layer)) ||
        IsOwnCollider(other))
        return;
    Engine::Rigidbody* otherBody = other.attachedRigidbody();
    const auto* otherVehicle = otherBody ? otherBody->gameObject().GetComponent<Vehicle::DrivableVehicle>() : nullptr;
    static const int characterLayer = Engine::Layers::NameToLayer("Character");
    // The dot of the two headings is 1 for the same way, 0 at a right angle and -1 head-on; below
    // SameWayDot the other car is crossing rather than queueing ahead.
    const bool crossing = otherVehicle && !pseudo &&
                          Engine::Math::Dot(otherVehicle->transform().forward(), RootBody->transform().forward()) < SameWayDot;
    // A passer-by who waits for the car while the car waits for him is edged past the same way.
    if (crossing || (!otherVehicle && layer == characterLayer)) {
        crossSeen = true;
        // While the car creeps, crossers no longer renew stayTimeout, so the block lapses and the
        // car moves. Anything in the other branch still stops it.
        if (creepFrom) return;
    } else {
        otherSeen = true;
    }
    // Renewed on every contact, so the road stays blocked for StayTimeout after the last one.
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (!calculateStartSpeed) return;
    lastVehicle = otherBody ? otherBody->gameObject().GetComponent<Vehicle::DrivableVehicle>() : nullptr;
    pseudoObsacleObject = pseudo ? &other.gameObject() : nullptr;
}

// Settles the starting speed once. A vehicle ahead with practically the same heading lends its
// velocity, a pseudo obstacle stops the car, and if neither turns up the window closes by time.
void TrafficDriver::OnAfterFrame() {
    if (!calculateStartSpeed) return;
    Engine::Rigidbody* body = RootBody.get();
    if (!body) {
        calculateStartSpeed = false;
        return;
    }
    if (Vehicle::DrivableVehicle* ahead = lastVehicle.get()) {
        if (Engine::Math::Magnitude(ahead->transform().forward() - body->transform().forward()) < 1e-5f) {
            if (Engine::Rigidbody* other = ahead->MainRigidbody()) body->SetVelocity(other->velocity());
            calculateStartSpeed = false;
            return;
        }
    }
    if (pseudoObsacleObject) {
        body->SetVelocity(Vector3(0.f));
        calculateStartSpeed = false;
        return;
    }
    startSpeedTimeLeft -= Engine::Time::deltaTime();
    if (startSpeedTimeLeft <= 0.f) calculateStartSpeed = false;
}

void TrafficDriver::OnPhysicsStep() {
    if (!IsControlled || !RootBody) return;
    const float dt = Engine::Time::deltaTime();
    // FollowLane goes first because SlowUpdate sizes the trigger by the speed it computes.
    // SlowUpdate may hand the car to TrafficManager, so body and vehicle are fetched only after
    // it.
    FollowLane(dt);
    slowUpdateProc.ProceedOnFixedUpdate();
    Engine::Rigidbody* body = RootBody.get();
    Vehicle::DrivableVehicle* vehicle = drivableVehicle.get();
    if (!body || !vehicle) return;
    if (UsesSimulatedWheels()) {
        if (!vehicle->OnGround) return;
        const Vector3 v = body->velocity();
        const Vector3 right = body->transform().right();
        // Removes the sideways part of the velocity bit by bit, in place of tyre grip. With a dt
        // of 0.02 the factor is 0.4, so a slip of 1 m/s drops to 0.6 in one step.
        const Vector3 straight = v - right * Engine::Math::Dot(v, right);
        body->SetVelocity(Lerp(v, straight, dt * 20.f));
    } else {
        vehicle->ApplyStabilization(dt * StabilizationForce);
    }
}

void TrafficDriver::FollowLane(float dt) {
    Engine::Rigidbody* body = RootBody.get();
    if (!body || !fromPoint || !toPoint) return;
    const Vector3 position = body->position();
    // A car that swung wide past the end of its lane moves on too, rather than turning back for it.
    Vector3 flatLane = target - startLine;
    flatLane.y = 0.f;
    const float flatLength = Engine::Math::Magnitude(flatLane);
    // Measures progress along the lane and ignores the sideways offset: on a lane 50 long with
    // NextSegmentDistance at 5, the car moves on beyond 45. The length test also keeps a zero
    // length out of the division; shorter lanes rely on the distance to target alone.
    const bool pastEnd = flatLength > NextSegmentDistance &&
                         Engine::Math::Dot(position - startLine, flatLane / flatLength) > flatLength - NextSegmentDistance;
    if ((Engine::Math::Distance(position, target) < NextSegmentDistance || pastEnd) &&
        Traffic::TrafficManager::InstanceExists()) {
        Traffic::TrafficManager::Instance().GetNextRoute(fromPoint, toPoint, line);
        RecalcLine();
    }
    const Vector3 lane = target - startLine;
    const float laneLength = Engine::Math::Magnitude(lane);
    const Vector3 laneDir = Engine::Math::Normalized(lane);
    const Vector3 nLane(-laneDir.z, 0.f, laneDir.x);
    dirVector = target - position;
    // The lanes lie a little above the body: steer in the horizontal plane only.
    dirVector.y = 0.f;
    dir = Engine::Math::Normalized(dirVector);
    const Engine::Transform& bt = body->transform();
    float dot = Engine::Math::Dot(bt.forward(), dir);
    if (laneLength > 0.f) {
        // The cross product over the lane length is the distance from the lane's line. For
        // dirVector (3, 0, 10) and lane (0, 0, 20) it is 60 / 20 = 3.
        const float off = Engine::Math::Magnitude(Engine::Math::Cross(dirVector, lane)) / laneLength;
        if (off > Traffic::TrafficManager::Instance().RoadLineSize * 0.1f) {
            // The sideways part of dir is strengthened with its own sign, so one formula serves
            // both sides of the lane. Halving dot then lowers the wanted speed while the car
            // returns.
            dir = Engine::Math::Normalized(dir + nLane * (ReturnToLineSpeed * Engine::Math::Dot(dir, nLane)));
            dot *= 0.5f;
        }
    }
    speed = Engine::Math::Dot(body->velocity(), bt.forward());
    const float v = CalcCurrentCruiseVel();
    // Poor alignment lowers the wanted speed, and MinSpeedValue keeps a car facing away from
    // stopping for good. With v at 10, dot at 0.5 and a speed of 8 the error is -3, so the
    // throttle is -1 if that exceeds SpeedAccuracy.
    const float e = v * std::max(std::abs(dot), MinSpeedValue) - speed;
    throttle = std::abs(e) <= SpeedAccuracy ? 0.f : Sign(e);
    // Drops to 0 when the car must stop, so it pulls away gently afterwards. Braking uses the
    // other multiplier, which builds up from 0, and so still works meanwhile.
    accelerationImitation = v != 0.f ? Lerp(accelerationImitation, 1.f, dt * AccelerationImitationRate) : 0.f;
    const bool braking = Sign(throttle) * Sign(speed) < 0.f && throttle != 0.f;
    onBrakeForceMultiplier = braking ? Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, dt * OnBrakeForceRate) : 0.f;
    float force = throttle * static_cast<float>(pullForce) * dt * (braking ? onBrakeForceMultiplier : accelerationImitation);
    if (UsesSimulatedWheels()) force *= 10.f;
    if (OnGround() && force != 0.f) {
        // A car taken from the pool may have settled into sleep; a push alone would not wake it.
        if (body->IsSleeping()) body->WakeUp();
        body->AddRelativeForce(Vector3(0.f, 0.f, force));
    }
}

void TrafficDriver::OnFrame() {
    if (!IsControlled || !OnGround()) return;
    Engine::Rigidbody* body = RootBody.get();
    Vehicle::DrivableVehicle* vehicle = drivableVehicle.get();
    const float dt = Engine::Time::deltaTime();
    if (body && vehicle) {
        const CameraManager* cameras = CameraManager::Instance();
        const Engine::Camera* camera = cameras ? cameras->RigCamera.get() : nullptr;
        const float d = camera ? Engine::Math::Distance(body->position(), camera->transform().position()) : 1e9f;
        // Real wheels go to motorcycles, cars within 6 of the camera and those within 30 that are
        // in view. Without a camera d is huge, so cameras is not dereferenced when null.
        const bool real = isMotorcycle || d < 6.f || (d < 30.f && cameras->IsInCameraFrustrum(body->position()));
        vehicle->SwitchWheelState(real);
    }
    if (roadBlocked) {
        klaxonTimeout -= dt;
        if (klaxonTimeout < 0.f) {
            if (PointSoundManager* sounds = PointSoundManager::Instance())
                sounds->PlaySoundAtPoint(transform().position(), TypeOfSound::Klaxon);
            klaxonTimeout = std::uniform_real_distribution<float>(KlaxonTimeoutMin, KlaxonTimeoutMax)(random_);
        }
    } else {
        // A new block thus has to last KlaxonTimeoutMin before the first horn; later ones come at
        // random intervals.
        klaxonTimeout = KlaxonTimeoutMin;
    }
    if (Engine::AudioSource* source = EngineAudioSource.get())
        source->pitch = Lerp(source->pitch, std::clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch), dt);
    // Patience grows only in frames where crossers alone were reported. A frame with something
    // else or no report leaves it as it is; only a free road clears it.
    if (roadBlocked && crossSeen && !otherSeen)
        crossWait += dt;
    else if (!roadBlocked)
        crossWait = 0.f;
    crossSeen = otherSeen = false;
    if (!creepFrom && crossWait > CrossPatience && body) creepFrom = body->position();
    // The creep ends after CrossCreepDistance, and from then on crossers block the car again.
    if (creepFrom && body && Engine::Math::Distance(*creepFrom, body->position()) > CrossCreepDistance) {
        creepFrom.reset();
        crossWait = 0.f;
    }
    // The count has to drop below zero first, and the road is freed on the frame after that.
    if (stayTimeout < 0.f) {
        stayTimeout = 0.f;
        roadBlocked = false;
    } else if (stayTimeout > 0.f) {
        stayTimeout -= dt;
    }
    if (!body || !vehicle) return;
    const bool simulated = UsesSimulatedWheels();
    const float forwardSpeed = Engine::Math::Dot(body->velocity(), transform().forward());
    const float perWheel = wheels.empty() ? 0.f : 1.f / static_cast<float>(wheels.size());
    for (const auto& w : wheels)
        if (Vehicle::SimpleWheelController* wheel = w.get())
            wheel->SetMotorTorque(simulated ? forwardSpeed * 3.6f
                                            : accelerationImitation * dt * throttle * static_cast<float>(engineTorque) * perWheel);
    Engine::Transform& bt = body->transform();
    const Vector3 localDir = bt.InverseTransformDirection(dir);
    steer = Engine::Math::Normalized(localDir).x;
    if (simulated) {
        // dirVector keeps its length, so a distant target turns the car faster. With dt at 0.02
        // and steer at 1 the factor is 0.002, and a target 30 away to the side adds 0.06 to the
        // unit forward.
        const Vector3 forward = Lerp(bt.forward(), dirVector, dt * 0.1f * std::abs(steer));
        if (Engine::Math::Magnitude(Vector3(forward.x, 0.f, forward.z)) > 1e-5f)
            bt.SetRotation(Engine::Math::LookRotation(Vector3(forward.x, bt.forward().y, forward.z), bt.up()));
    } else {
        // The sign of the speed reverses the turn when the car rolls backwards.
        body->AddRelativeTorque(Vector3(0.f, Sign(speed) * steer * static_cast<float>(rotateForce) * dt, 0.f));
    }
    const float angle = SteeringAngle(speed, steer, vehicle->MaxSpeed, static_cast<float>(steerMaxAngle));
    vehicle->SteerStabilization(angle);
    for (const auto& w : steeringWheels)
        if (Vehicle::SimpleWheelController* wheel = w.get()) wheel->SetSteerAngle(angle);
}

void TrafficDriver::PutBackOnLane(Engine::Rigidbody& body) {
    stuckChecks = 0;
    Vector3 lane = target - startLine;
    lane.y = 0.f;
    const float length = Engine::Math::Magnitude(lane);
    if (length < 1e-3f) return;
    const Vector3 along = lane / length;
    const Vector3 p = body.position();
    // The nearest point on the lane, held short of its end: on a lane of 50 with
    // NextSegmentDistance at 5, a car 60 along is put at 45. The car keeps its own height, as
    // lanes lie above the body.
    const float t = std::clamp(Engine::Math::Dot(p - startLine, along), 0.f, std::max(0.f, length - NextSegmentDistance));
    Vector3 onLane = startLine + along * t;
    onLane.y = p.y;
    body.transform().SetPosition(onLane);
    body.transform().SetRotation(Engine::Math::LookRotation(along));
    body.SetVelocity(Vector3(0.f));
    body.SetAngularVelocity(Vector3(0.f));
}

namespace {

// Without a camera nothing is near, so a stalled car may then be recycled.
bool CameraIsNear(const CameraManager* cameras, const Vector3& position) {
    const Engine::Camera* camera = cameras ? cameras->RigCamera.get() : nullptr;
    return camera && Engine::Math::Distance(camera->transform().position(), position) < TrafficDriver::ResetUnseenDistance;
}

} // namespace

void TrafficDriver::SlowUpdate() {
    Engine::Rigidbody* body = RootBody.get();
    Vehicle::DrivableVehicle* vehicle = drivableVehicle.get();
    if (!body || !vehicle) return;
    const Vector3 position = body->position();
    const CameraManager* cameras = CameraManager::Instance();
    const bool seen = cameras && cameras->IsInCameraFrustrum(position);
    if (UsesSimulatedWheels() && vehicle->OnGround) {
        if (Engine::Math::Distance(position, lastPosition) < UnstickDistance && !roadBlocked) {
            const Engine::Camera* camera = cameras ? cameras->RigCamera.get() : nullptr;
            const bool close = camera && Engine::Math::Distance(camera->transform().position(), position) < ResetUnseenDistance;
            // The count goes on while the player watches from close by, where the car is only
            // nudged forward; the jump back to the lane comes at the first unwatched check.
            if (++stuckChecks >= StuckChecksBeforeReset && !(seen && close))
                PutBackOnLane(*body);
            else
                body->transform().SetPosition(position + body->transform().forward() * UnstickStep);
        } else {
            stuckChecks = 0;
        }
        // Taken after the nudge, so that the step itself does not pass for progress at the next
        // check.
        lastPosition = body->position();
    }
    if (Engine::BoxCollider* box = trigger.get()) {
        // Faster cars look further ahead. If speed gives 8 and noseReach is 2, the box is 10 long
        // and centred at 5, so it still begins at the driver.
        box->size.z = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize) + noseReach;
        box->center.z = box->size.z * 0.5f;
    }
    if (Engine::Math::Distance(position, stalledAt) > StalledDistance) {
        stalledAt = position;
        stalledSeconds = 0.f;
    } else {
        // Blocked cars count as well, which clears jams. With the camera near, the sum keeps
        // growing and the car goes once the camera has left.
        stalledSeconds += SlowUpdateTime;
    }
    if (stalledSeconds > StalledSecondsBeforeRecycle && !CameraIsNear(cameras, position)) {
        stalledSeconds = 0.f;
        if (Traffic::TrafficManager::InstanceExists()) Traffic::TrafficManager::Instance().TrafficVehicleOutOfRange(*vehicle, this);
        // Returning here keeps the range check below from handing over the same car twice.
        return;
    }
    if (!SectorManager::InstanceExists()) return;
    const SectorManager& sectors = SectorManager::Instance();
    if (sectors.IsInActiveSector(position)) return;
    // A car placed outside the active sectors gets InitRangeGrace seconds to drive in, provided
    // its first road point lies in one.
    if (Engine::Time::timeSinceLevelLoad() - initTime < InitRangeGrace && sectors.IsInActiveSector(initPoint)) return;
    if (seen) return;
    if (Traffic::TrafficManager::InstanceExists()) Traffic::TrafficManager::Instance().TrafficVehicleOutOfRange(*vehicle, this);
}

} // namespace Game
