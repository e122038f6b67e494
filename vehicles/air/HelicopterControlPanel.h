#pragma once
// The on-screen controls of a helicopter: the move stick (pitch and roll), the rotate pad (lift and yaw), the
// launcher's reload gauge and the get-out button, which shows only once the pilot has settled in.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/controls/panels/ControlPanel.h"
#include "ui/controls/panels/DelayedGetOutButton.h"
#include "ui/controls/panels/RegisteredPanel.h"

namespace Game::Vehicle {

class HelicopterControlPanel : public RegisteredPanel<HelicopterControlPanel, ControlPanel> {
    VANTAGE_COMPONENT("HelicopterControlPanel")
public:
    static constexpr float GetInAnimationLength = 5.f;
    static constexpr const char* kNotInitializedError = "HelicopterControlPanel is not initialized";

    Engine::Ref<Engine::SceneObject> AimJoystick;
    Engine::Ref<Engine::SceneObject> MoveJoystick;
    Engine::Ref<Engine::SceneObject> RotatePad;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    Engine::Ref<Engine::Image> ReloadIndicator;

    void OnOpen() override;
    void OnClose() override;
    void SetComponentActiveStatus(bool status);

    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        t.Field("AimJoystick", &HelicopterControlPanel::AimJoystick);
        t.Field("MoveJoystick", &HelicopterControlPanel::MoveJoystick);
        t.Field("RotatePad", &HelicopterControlPanel::RotatePad);
        t.Field("GetOutButton", &HelicopterControlPanel::GetOutButton);
        t.Field("ReloadIndicator", &HelicopterControlPanel::ReloadIndicator);
    }

private:
    DelayedGetOutButton getOut;
};

} // namespace Game::Vehicle
