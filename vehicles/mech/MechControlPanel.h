#pragma once
// The on-screen controls of a mech: the walk stick, the fire buttons, the launcher's reload gauge, the
// side-turn buttons that only the two-legged kind shows, and the get-out button.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/controls/panels/ControlPanel.h"
#include "ui/controls/panels/RegisteredPanel.h"

namespace Game::Mech {

class MechControlPanel : public RegisteredPanel<MechControlPanel, ControlPanel> {
    VANTAGE_COMPONENT("MechControlPanel")
public:
    Engine::Ref<Engine::SceneObject> MoveJoystick;
    Engine::Ref<Engine::SceneObject> FireButtons;
    Engine::Ref<Engine::SceneObject> SideRotationButtons;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    Engine::Ref<Engine::Image> ReloadIndicator;

    void OnOpen() override;
    void OnClose() override;
    void EnableToSideRotationButtons();
    bool SideRotationButtonsShown() const;

    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        t.Field("MoveJoystick", &MechControlPanel::MoveJoystick);
        t.Field("FireButtons", &MechControlPanel::FireButtons);
        t.Field("SideRotationButtons", &MechControlPanel::SideRotationButtons);
        t.Field("GetOutButton", &MechControlPanel::GetOutButton);
        t.Field("ReloadIndicator", &MechControlPanel::ReloadIndicator);
    }
};

} // namespace Game::Mech
