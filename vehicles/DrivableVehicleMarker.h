#pragma once
// What the hero's side sees of a drivable vehicle: a collider's object or parents tell for one, and the
// hero's getting in and out works through these members alone, so every vehicle kind plugs in by
// deriving from the vehicle body. The defaults describe a vehicle that cannot be entered.
#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "vehicles/VehicleType.h"

namespace Engine {
class Collider;
class Rigidbody;
class Transform;
} // namespace Engine

namespace Game {
class HitEntity;
class Player;
} // namespace Game

namespace Game::Vehicle {

class IDrivableVehicle {
public:
    virtual ~IDrivableVehicle() = default;

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    // A parked car held by its brakes rolls when kicked or dragged: every wheel lets go.
    virtual void ReleaseBrakes() {}
    // Throws the seated dummy rider off as a ragdoll that stays down, pushed along `direction`, with
    // `disturber` to blame; false when nobody rides.
    virtual bool ThrowOffRider(HitEntity* /*disturber*/, const Engine::Vector3& /*direction*/) { return false; }

    // --- the hero getting in and out -----------------------------------------------------------------
    virtual Engine::Rigidbody* MainRigidbody() { return nullptr; }
    // The box the vehicle's navigation obstacle and footprint come from; none without one.
    virtual const Engine::Collider* SourceCollider() const { return nullptr; }
    virtual bool IsAbleToEnter() { return false; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual bool PointOnTheLeft(const Engine::Vector3& /*point*/) { return true; }
    virtual Engine::Vector3 GetExitPosition(bool /*toLeft*/) { return Engine::Vector3(0.f); }
    // The driver's door is blocked by those layers; offset = where the driver can be put out instead.
    virtual bool IsDoorBlockedOffset(std::uint32_t /*blockedLayerMask*/, const Engine::Vector3& /*driver*/,
                                     Engine::Vector3& offset, bool /*horizontalCheckOnly*/) {
        offset = Engine::Vector3(0.f);
        return false;
    }
    virtual void Drive(Player* /*driver*/) {}
    virtual void GetOut() {}
    virtual void ResetDriver() {}
    virtual bool AddObstacle() { return false; }
    virtual void RemoveObstacle() {}
    virtual void StopVehicle() {}
    // Every wheel back to its start radius (a two-wheeler about to be mounted).
    virtual void ResetWheelColliders() {}
    // Index 0 the enter point, 1 the second side's, 3 where the hero stands pulling a driver out.
    virtual Engine::Transform* EnterFromPosition(int /*index*/) const { return nullptr; }
    virtual Engine::Transform* JumpOutPoint() const { return nullptr; }
    virtual float SitPositionLerpTic() const { return 0.15f; }
    virtual bool IsDeepInWater() const { return false; }
    virtual bool IsInWater() const { return false; }
    virtual float ExitUpDistance() const { return 3.f; }
    virtual void SetAnimateGetInOut(bool /*animate*/) {}
    // Grounded for a normal exit (the flying kinds tell; everything else stands on the ground).
    virtual bool IsGroundedForExit() const { return true; }

    // The controller attached while someone drives.
    virtual bool HasController() const { return false; }
    virtual void ControllerStopVehicle(bool /*inMoment*/) {}
    virtual bool ControllerEnabledToExit() { return true; }
    virtual void ControllerAnimate() {}
    // The root ("metarig") of the driver skeleton the controller's model data brings; none without.
    virtual Engine::Transform* DriverSkeletonRoot() const { return nullptr; }

    // The model's data.
    virtual bool ModelHasRadio() const { return false; }
    virtual std::string ModelName() const { return {}; }
    virtual Engine::Vector3 PlayerDriverSeatPosition() const { return Engine::Vector3(0.f); }
    virtual Engine::Vector3 PlayerDriverSeatRotation() const { return Engine::Vector3(0.f); }

    // The seat of whoever drives.
    virtual bool DriverIsVulnerable() { return true; }
    virtual void OnDriverStatusDamageEvent(float /*damage*/, HitEntity* /*owner*/) {}
    virtual void SetCurrentDriver(HitEntity* /*seat*/) {}

    // The NPC at the wheel: whether a dummy-driver component is there, whether a live driver sits on it,
    // and putting him out (forced when the hero pulls him out; as a pushed ragdoll when asked).
    virtual bool HasDummyDriver() const { return false; }
    virtual bool HasLiveDummyDriver() const { return false; }
    virtual void PutDummyDriverOut(bool /*force*/, HitEntity* /*disturber*/, bool /*isReplaceOnRagdoll*/) {}
};

} // namespace Game::Vehicle
