#pragma once
// Tells a collider's object or parents for the body of a drivable vehicle. Every vehicle body
// implements it.
#include "engine/math/Math.h"
#include "vehicles/VehicleType.h"

namespace Game {
class HitEntity;
}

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
};

} // namespace Game::Vehicle
