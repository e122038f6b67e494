#pragma once
// A panel made of several sub-panels of which one is shown: the character panel's on-ground and flying
// controls.
#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/controls/panels/ControlPanel.h"

namespace Game {

class SubPanelsController : public ControlPanel {
    VANTAGE_COMPONENT("SubPanelsController")
public:
    std::vector<Engine::Ref<Engine::SceneObject>> ControlPanels;
    int currentPanelIndex = 0;

    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        t.Field("ControlPanels", &SubPanelsController::ControlPanels);
        t.Operation("OnOpen", static_cast<void (SubPanelsController::*)(int)>(&SubPanelsController::OnOpen));
    }

    // Sub-panel switching goes through OnOpen(int); opening the panel itself keeps the last choice.
    void OnOpen() override {}
    void OnOpen(Game::ControlsType) {}
    // Hides the current sub-panel and shows the one at index; the current index or one out of range does
    // nothing.
    void OnOpen(int index);
};

} // namespace Game
