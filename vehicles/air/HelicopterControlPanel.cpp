/*
 * Shows the stick and pad on opening and hides them on closing.
 */
#include "vehicles/air/HelicopterControlPanel.h"

namespace Game::Vehicle {

void HelicopterControlPanel::OnOpen() {
    // This call hides the get-out button, so Arm has to come after it.
    SetComponentActiveStatus(true);
    getOut.Arm(*this, GetOutButton, GetInAnimationLength);
}

void HelicopterControlPanel::OnClose() {
    getOut.Disarm(*this, GetOutButton);
    SetComponentActiveStatus(false);
}

void HelicopterControlPanel::SetComponentActiveStatus(bool status) {
    ShowPanelPart(AimJoystick, false);
    ShowPanelPart(GetOutButton, false);
    ShowPanelPart(RotatePad, status);
    ShowPanelPart(MoveJoystick, status);
}

} // namespace Game::Vehicle
