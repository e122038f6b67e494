#include "ui/controls/panels/DelayedGetOutButton.h"

#include "ui/controls/panels/ControlPanel.h"

namespace Game {

void DelayedGetOutButton::Arm(Engine::Component& panel, const Engine::Ref<Engine::SceneObject>& button,
                              float delay) {
    // The set-up may have shown the button long before this ride; it waits for the getting-in clip.
    ShowPanelPart(button, false);
    if (getOutRoutine) panel.StopRoutine(getOutRoutine);
    getOutRoutine = panel.StartRoutine(DefferedGetOutButtonActivate(button, delay));
}

void DelayedGetOutButton::Disarm(Engine::Component& panel, const Engine::Ref<Engine::SceneObject>& button) {
    if (getOutRoutine) panel.StopRoutine(getOutRoutine);
    getOutRoutine = {};
    ShowPanelPart(button, false);
}

// The button is a field of the panel that owns the routine, so the reference outlives the wait.
Engine::Routine
DelayedGetOutButton::DefferedGetOutButtonActivate(const Engine::Ref<Engine::SceneObject>& button,
                                                  float delay) {
    co_await Engine::WaitSeconds{delay};
    getOutRoutine = {};
    ShowPanelPart(button, true);
}

} // namespace Game
