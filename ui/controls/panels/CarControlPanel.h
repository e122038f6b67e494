#pragma once
// The driving panel: a steering wheel that feeds "Horizontal", gas and brake pedals that hold the buttons
// "Gas" and "Brake", and the hand brake ("HandBrake"). While open it turns the pedals, and the gamepad's
// triggers ("CarGas" and "CarBrake"), into the throttle axis "Vertical" the car reads; the keyboard feeds
// "Vertical" and "Horizontal" itself.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/panels/ControlPanel.h"
#include "ui/controls/widgets/VirtualAxis.h"
#include "ui/controls/widgets/Wheel.h"

namespace Game {

class CarControlPanel : public ControlPanel {
    VANTAGE_COMPONENT("CarControlPanel")
public:
    static constexpr const char* kThrottleAxis = "Vertical";

    Engine::Ref<Wheel> SteeringWheel;
    std::string GasButton = "Gas";
    std::string BrakeButton = "Brake";
    std::string GasAxis = "CarGas";
    std::string BrakeAxis = "CarBrake";

    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        t.Field("SteeringWheel", &CarControlPanel::SteeringWheel);
        t.Field("GasButton", &CarControlPanel::GasButton);
        t.Field("BrakeButton", &CarControlPanel::BrakeButton);
        t.Field("GasAxis", &CarControlPanel::GasAxis);
        t.Field("BrakeAxis", &CarControlPanel::BrakeAxis);
    }

    void OnOpen() override;
    void OnClose() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsOpen() const { return open; }
    // What the pedals and triggers ask of the throttle now.
    float PedalThrottle() const;

private:
    VirtualAxis throttle;
    bool open = false;
};

} // namespace Game
