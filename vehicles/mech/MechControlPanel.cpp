#include "vehicles/mech/MechControlPanel.h"

namespace Game::Mech {

// Each ride starts without the side turns; the kind that has them shows them.
void MechControlPanel::OnOpen() {
    ShowPanelPart(MoveJoystick, true);
    ShowPanelPart(FireButtons, true);
    ShowPanelPart(GetOutButton, true);
    ShowPanelPart(SideRotationButtons, false);
}

void MechControlPanel::OnClose() {
    ShowPanelPart(SideRotationButtons, false);
}

void MechControlPanel::EnableToSideRotationButtons() {
    ShowPanelPart(SideRotationButtons, true);
}

bool MechControlPanel::SideRotationButtonsShown() const {
    const Engine::SceneObject* o = SideRotationButtons.get();
    return o && o->activeSelf();
}

} // namespace Game::Mech
