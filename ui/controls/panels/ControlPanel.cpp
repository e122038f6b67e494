#include "ui/controls/panels/ControlPanel.h"

#include "engine/scene/SceneObject.h"

namespace Game {

Engine::Animator* ControlPanel::GetPanelAnimator() {
    if (!animatorLooked) {
        panelAnimator = GetComponent<Engine::Animator>();
        animatorLooked = true;
    }
    return panelAnimator.get();
}

} // namespace Game
