#pragma once
// The vehicle reports of the game-event bus, which forwards them to quests and achievements: the hero got
// into or out of a vehicle, or sits in one deep in water. The bus registers itself here while it lives.

namespace Game {

namespace Vehicle {
class DrivableVehicle;
}

class IVehicleEvents {
public:
    virtual ~IVehicleEvents() = default;
    virtual void GetIntoVehicleEvent(Vehicle::DrivableVehicle& vehicle) = 0;
    virtual void GetOutVehicleEvent(Vehicle::DrivableVehicle& vehicle) = 0;
    virtual void VehicleDrawingEvent(Vehicle::DrivableVehicle& vehicle) = 0;

    static IVehicleEvents* Instance() { return instance_; }
    static void SetInstance(IVehicleEvents* events) { instance_ = events; }
    static void ClearInstance(IVehicleEvents* events) {
        if (instance_ == events) instance_ = nullptr;
    }

private:
    static inline IVehicleEvents* instance_ = nullptr;
};

} // namespace Game
