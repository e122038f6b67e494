/*
 * Holds the helpers panels share: switching one part on or off and finding the panel's animator.
 */
#include "ui/controls/panels/ControlPanel.h"

#include "engine/scene/SceneObject.h"

namespace Game {

void ShowPanelPart(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (Engine::SceneObject* o = part.get()) o->SetActive(shown);
}

Engine::Animator* ControlPanel::GetPanelAnimator() {
    // A lookup that finds nothing is remembered too, so a panel without an animator is not
    // searched again.
    if (!animatorLooked) {
        panelAnimator = GetComponent<Engine::Animator>();
        animatorLooked = true;
    }
    return panelAnimator.get();
}

} // namespace Game
