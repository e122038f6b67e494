#pragma once
// A vehicle's status as a body hit by the vehicle sees it: who drives it. The vehicle status component
// implements this on the vehicle's object.

namespace Game {
class HitEntity;
}

namespace Game::Vehicle {

class IVehicleDriverSource {
public:
    virtual ~IVehicleDriverSource() = default;
    // The driver's damageable entity; none without a driver.
    virtual HitEntity* GetVehicleDriver() const = 0;
};

} // namespace Game::Vehicle
