#pragma once
// Knows every control panel under the controls root by its kind and shows one at a time.
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "ui/controls/ControlsType.h"
#include "ui/controls/panels/ControlPanel.h"

namespace Game {

class MenuPanelManager;

class ControlsPanelManager : public Engine::Component {
    VANTAGE_COMPONENT("ControlsPanelManager")
public:
    static constexpr const char* kControlsRootPath = "Canvas/Game/Controls";
    // Sub-panels a manager without panels remembers: on foot and flying.
    static constexpr int kRememberedSubPanels = 2;
    static constexpr const char* kCheckFirstOpenLog =
        "Check this GameObject for having 'ControlPanel' or 'MenuPanelManager' component.";
    static constexpr const char* kNoFirstPanelError = "Can't find ControlPanel component or MenuPanelManager";

    ~ControlsPanelManager() override;

    template <class B> static void Describe(B&) {}

    // The recorded manager, else the one on the controls root (else any in the scene); may be none.
    static ControlsPanelManager* Instance();
    // Kept for callers of the panels' own front: the same as Controls::SetControlsSubPanel.
    static void SetControlsSubPanel(ControlsType controlsType, int index);

    void OnCreate() override;
    void OnDestroy() override;

    // Shows the panel of that kind; a kind without a panel throws std::out_of_range and leaves the active
    // one. Switching to the active panel does nothing.
    void SwitchPanel(ControlsType controlsType);
    // SwitchPanel, then the sub-panel when the panel has sub-panels.
    void SwitchSubPanel(ControlsType controlsType, int subPanelIndex);
    // The panel object of that kind (the map is rebuilt first); throws std::out_of_range without one.
    Engine::Transform* GetControlPanel(ControlsType controlsType);
    // The first panel opened under that switcher, following nested switchers; throws
    // std::invalid_argument when the chain ends without a panel.
    static ControlPanel* GetControlPanel(MenuPanelManager& menuPanelManager);

    ControlPanel* ActivePanel() const { return activePanel.get(); }
    // The sub-panel selected for that kind; -1 for a kind without sub-panels.
    int CurrentSubPanel(ControlsType controlsType) const;

private:
    void SetUpPanels();
    MenuPanelManager* PanelManager();

    static inline ControlsPanelManager* instance_ = nullptr;
    Engine::Ref<ControlPanel> activePanel;
    std::map<ControlsType, Engine::Ref<ControlPanel>> panels;
    Engine::Ref<MenuPanelManager> panelManager;
    // A root without panels (a HUD without on-screen controls) only remembers the choice.
    std::map<ControlsType, int> rememberedSubPanels;
};

} // namespace Game
