/*
 * Adds side-turn buttons and turn sounds to the base mech controller. A turn sound starts before
 * the base Footsteps runs, so the timer it sets makes that same call skip the step sounds.
 */
#include "vehicles/mech/MechBigfootController.h"

#include "vehicles/mech/MechControlPanel.h"

namespace Game::Mech {

void MechBigfootController::Init(Vehicle::DrivableVehicle* drivableVehicle) {
    MechController::Init(drivableVehicle);
    if (MechControlPanel* panel = MechControlPanel::Registered()) panel->EnableToSideRotationButtons();
}

void MechBigfootController::Footsteps() {
    if ((inputs.right90 || inputs.left90) && timerForSpecialSound <= 0.f) PlaySpecialSound(toSideRotation);
    if (inputs.move.y <= turnBackInputValue && timerForSpecialSound <= 0.f) PlaySpecialSound(toBackRotation);
    MechController::Footsteps();
}

} // namespace Game::Mech
