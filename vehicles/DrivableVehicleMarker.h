#pragma once
// Tells a collider's object or parents for the body of a drivable vehicle. Every vehicle body
// implements it.

namespace Game::Vehicle {

class IDrivableVehicle {
public:
    virtual ~IDrivableVehicle() = default;
};

} // namespace Game::Vehicle
