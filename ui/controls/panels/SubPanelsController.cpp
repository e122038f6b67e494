/*
 * Switches between sub-panels by deactivating one scene object, activating another and passing
 * OnClose and OnOpen to the ControlPanel on them, if present. currentPanelIndex starts at 0, so
 * OnOpen(0) before any switch does nothing.
 */
#include "ui/controls/panels/SubPanelsController.h"

namespace Game {

void SubPanelsController::OnOpen(int index) {
    const int count = static_cast<int>(ControlPanels.size());
    // Negative indices are as out of range as too large ones.
    if (index == currentPanelIndex || index < 0 || index >= count) return;
    if (currentPanelIndex >= 0 && currentPanelIndex < count)
        if (Engine::SceneObject* current = ControlPanels[static_cast<size_t>(currentPanelIndex)].get()) {
            current->SetActive(false);
            if (ControlPanel* panel = current->GetComponent<ControlPanel>()) panel->OnClose();
        }
    if (Engine::SceneObject* next = ControlPanels[static_cast<size_t>(index)].get()) {
        next->SetActive(true);
        if (ControlPanel* panel = next->GetComponent<ControlPanel>()) panel->OnOpen();
    }
    // Recorded even when the slot at index is empty.
    currentPanelIndex = index;
}

} // namespace Game
