#pragma once
// What core services need of the hero's relation to vehicles: where the hero is and whether he sits in
// a vehicle with a car radio. The interactions manager registers itself here while it lives.

namespace Engine {
class SceneObject;
}

namespace Game {

class IPlayerInteractions {
public:
    virtual ~IPlayerInteractions() = default;
    // The current hero's object; none while there is no hero.
    virtual Engine::SceneObject* PlayerObject() const = 0;
    // The hero is seated in (or being seated into) the last drivable vehicle.
    virtual bool InVehicle() const = 0;
    // The last drivable vehicle exists and its model has a car radio.
    virtual bool LastDrivableVehicleHasRadio() const = 0;

    static IPlayerInteractions* Instance() { return instance_; }
    static void SetInstance(IPlayerInteractions* interactions) { instance_ = interactions; }
    static void ClearInstance(IPlayerInteractions* interactions) {
        if (instance_ == interactions) instance_ = nullptr;
    }

private:
    static inline IPlayerInteractions* instance_ = nullptr;
};

} // namespace Game
