#pragma once
// What an explosion needs of a vehicle's damage status to throw the vehicle: the body it moves and
// whether the vehicle is a heavy one. The vehicle status implements it.

namespace Engine {
class Rigidbody;
}

namespace Game::Weapons {

class IExplodableVehicle {
public:
    virtual ~IExplodableVehicle() = default;
    // The vehicle's own rigid body; none while the status has no vehicle.
    virtual Engine::Rigidbody* ThrownBody() = 0;
    virtual bool IsHeavyVehicle() const = 0;
};

} // namespace Game::Weapons
