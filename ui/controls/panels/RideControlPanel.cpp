#include "ui/controls/panels/RideControlPanel.h"

namespace Game {

void RideControlPanel::OnOpen() {
    SetWidgetsEnabled(true);
    // The set-up may have shown the button long before this ride; it waits for the getting-in clip.
    ShowGetOutButton(false);
    if (getOutRoutine) StopRoutine(getOutRoutine);
    getOutRoutine = StartRoutine(DefferedGetOutButtonActivate());
}

void RideControlPanel::OnClose() {
    if (getOutRoutine) StopRoutine(getOutRoutine);
    getOutRoutine = {};
    SetWidgetsEnabled(false);
    ShowGetOutButton(false);
}

bool RideControlPanel::GetOutButtonShown() const {
    const Engine::SceneObject* button = GetOutButton.get();
    return button && button->activeSelf();
}

void RideControlPanel::SetWidgetsEnabled(bool enabled) {
    for (const Engine::Ref<Joystick>& stick : Joysticks)
        if (Joystick* s = stick.get()) s->SetEnabled(enabled);
    if (ControlButtonManager* pedals = ButtonManager.get()) pedals->SetEnabled(enabled);
}

void RideControlPanel::ShowGetOutButton(bool shown) {
    if (Engine::SceneObject* button = GetOutButton.get()) button->SetActive(shown);
}

Engine::Routine RideControlPanel::DefferedGetOutButtonActivate() {
    co_await Engine::WaitSeconds{GetInAnimationLength};
    getOutRoutine = {};
    ShowGetOutButton(true);
}

} // namespace Game
