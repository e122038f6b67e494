/*
 * Looks up the box collider and the owning body on first use, keeps both, and reads the body's
 * status to tell whether the player's faction holds the vehicle.
 */
#include "vehicles/VehicleSource.h"

#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleStatus.h"

namespace Game::Vehicle {

Engine::BoxCollider* VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = GetComponent<Engine::BoxCollider>();
    return sourceCollider.get();
}

DrivableVehicle* VehicleSource::RootVehicle() {
    if (!owner) owner = GetComponentInParent<DrivableVehicle>();
    return owner.get();
}

bool VehicleSource::IsPlayerInVehicle() {
    DrivableVehicle* vehicle = RootVehicle();
    // No body or no status counts as not the player's.
    VehicleStatus* status = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    return status && status->Faction == Faction::Player;
}

} // namespace Game::Vehicle
