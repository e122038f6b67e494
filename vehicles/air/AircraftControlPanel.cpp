/*
 * Opens and closes the plane's controls, leaving the get-out button to a delayed arming.
 */
#include "vehicles/air/AircraftControlPanel.h"

namespace Game::Vehicle {

void AircraftControlPanel::OnOpen() {
    SetComponentActiveStatus(true);
    getOut.Arm(*this, GetOutButton, GetInAnimationLength);
}

void AircraftControlPanel::OnClose() {
    getOut.Disarm(*this, GetOutButton);
    SetComponentActiveStatus(false);
}

void AircraftControlPanel::SetComponentActiveStatus(bool status) {
    // Hidden for either status, since showing it is left to getOut.
    ShowPanelPart(GetOutButton, false);
    ShowPanelPart(MoveJoystick, status);
}

} // namespace Game::Vehicle
