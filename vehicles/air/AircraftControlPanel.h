#pragma once
// The on-screen controls of a plane: the move stick (pitch and turn), the throttle slider and the get-out
// button, which shows only once the pilot has settled in.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "ui/controls/panels/ControlPanel.h"
#include "ui/controls/panels/DelayedGetOutButton.h"
#include "ui/controls/panels/RegisteredPanel.h"

namespace Game::Vehicle {

class AircraftControlPanel : public RegisteredPanel<AircraftControlPanel, ControlPanel> {
    VANTAGE_COMPONENT("AircraftControlPanel")
public:
    static constexpr float GetInAnimationLength = 5.f;
    static constexpr const char* kNotInitializedError = "AircraftControlPanel is not initialized";

    Engine::Ref<Engine::SceneObject> MoveJoystick;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    Engine::Ref<Engine::Slider> AircraftSpeedSlider;

    void OnOpen() override;
    void OnClose() override;
    void SetComponentActiveStatus(bool status);

    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        t.Field("MoveJoystick", &AircraftControlPanel::MoveJoystick);
        t.Field("GetOutButton", &AircraftControlPanel::GetOutButton);
        t.Field("AircraftSpeedSlider", &AircraftControlPanel::AircraftSpeedSlider);
    }

private:
    DelayedGetOutButton getOut;
};

} // namespace Game::Vehicle
