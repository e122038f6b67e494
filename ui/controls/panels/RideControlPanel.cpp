/*
 * Ties the widgets and the get-out button to opening and closing: OnOpen enables the widgets and
 * arms the button's delay, OnClose disables them and disarms it.
 */
#include "ui/controls/panels/RideControlPanel.h"

namespace Game {

void RideControlPanel::OnOpen() {
    SetWidgetsEnabled(true);
    // With a length of 3 the button is hidden now and shown after 3 seconds of game time.
    getOut.Arm(*this, GetOutButton, GetInAnimationLength);
}

void RideControlPanel::OnClose() {
    SetWidgetsEnabled(false);
    getOut.Disarm(*this, GetOutButton);
}

bool RideControlPanel::GetOutButtonShown() const {
    const Engine::SceneObject* button = GetOutButton.get();
    // A panel that was given no button reports false.
    return button && button->activeSelf();
}

void RideControlPanel::SetWidgetsEnabled(bool enabled) {
    for (const Engine::Ref<Joystick>& stick : Joysticks)
        if (Joystick* s = stick.get()) s->SetEnabled(enabled);
    if (ControlButtonManager* pedals = ButtonManager.get()) pedals->SetEnabled(enabled);
}

} // namespace Game
