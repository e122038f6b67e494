#include "vehicles/mech/MechControlPanel.h"

namespace Game::Mech {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (Engine::SceneObject* o = part.get()) o->SetActive(shown);
}

} // namespace

MechControlPanel::~MechControlPanel() {
    if (instance_ == this) instance_ = nullptr;
}

void MechControlPanel::OnCreate() {
    instance_ = this;
}

// Each ride starts without the side turns; the kind that has them shows them.
void MechControlPanel::OnOpen() {
    Show(MoveJoystick, true);
    Show(FireButtons, true);
    Show(GetOutButton, true);
    Show(SideRotationButtons, false);
}

void MechControlPanel::OnClose() {
    Show(SideRotationButtons, false);
}

void MechControlPanel::EnableToSideRotationButtons() {
    Show(SideRotationButtons, true);
}

bool MechControlPanel::SideRotationButtonsShown() const {
    const Engine::SceneObject* o = SideRotationButtons.get();
    return o && o->activeSelf();
}

} // namespace Game::Mech
