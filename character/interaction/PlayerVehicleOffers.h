#pragma once
// What the hero's trigger probe offers the player interactions: vehicles nearby (as candidates, or as
// obstacles while the hero walks to one) and the metro button. The interactions manager registers
// itself here while it lives.

namespace Game {

namespace Vehicle {
class IDrivableVehicle;
}

class IPlayerVehicleOffers {
public:
    virtual ~IPlayerVehicleOffers() = default;
    virtual void NewNearestVehicle(Vehicle::IDrivableVehicle& vehicle) = 0;
    virtual void AddObstacle(Vehicle::IDrivableVehicle& vehicle) = 0;
    virtual void ShowGetInMetroButton() = 0;

    static IPlayerVehicleOffers* Instance() { return instance_; }
    static void SetInstance(IPlayerVehicleOffers* offers) { instance_ = offers; }
    static void ClearInstance(IPlayerVehicleOffers* offers) {
        if (instance_ == offers) instance_ = nullptr;
    }

private:
    static inline IPlayerVehicleOffers* instance_ = nullptr;
};

} // namespace Game
