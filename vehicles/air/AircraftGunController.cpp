/*
 * Ties the shared craft guns to a plane: Init remembers the plane and takes the guns, and each
 * physics step fires them only if ReadyToFire agrees. DeInit gives them back and forgets the
 * plane.
 */
#include "vehicles/air/AircraftGunController.h"

#include "vehicles/VehicleController.h"
#include "vehicles/air/DrivableAircraft.h"
#include "vehicles/air/OldAircraftController.h"

namespace Game::Vehicle {

void AircraftGunController::Init(DrivableAircraft* aircraft, HitEntity* driver) {
    if (!aircraft) return;
    currentAircraft = aircraft;
    oldAircraftController = dynamic_cast<OldAircraftController*>(aircraft->Controller());
    TakeGuns(*aircraft, driver, MinigunPoint.get(), false);
}

void AircraftGunController::DeInit() {
    ReleaseGuns();
    currentAircraft = nullptr;
    oldAircraftController = nullptr;
}

bool AircraftGunController::ReadyToFire() const {
    const DrivableAircraft* plane = currentAircraft.get();
    const VehicleController* flight = plane ? plane->Controller() : nullptr;
    if (!flight || !flight->IsInitialized) return false;
    // An old-style controller answers the ground test itself; otherwise the plane's steering wheel
    // decides, and a plane without one counts as airborne.
    if (const OldAircraftController* old = oldAircraftController.get()) return !old->IsGrounded();
    return !plane->IsGrounded();
}

void AircraftGunController::OnPhysicsStep() {
    if (ReadyToFire()) Shooting();
}

} // namespace Game::Vehicle
