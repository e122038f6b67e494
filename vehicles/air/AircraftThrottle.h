#pragma once
// The plane's throttle: the slider of the plane panel, or a value of the controller's own when the scene
// shows no panel. The "Throttle" axis (keys, gamepad shoulders) pushes it along as a finger drags it.
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

namespace Game::Vehicle {

class AircraftThrottle {
public:
    static constexpr const char* AxisName = "Throttle";
    // Share of the slider's range that a held key moves in a second.
    static constexpr float KeyRatePerSecond = 0.5f;

    float Value() const;
    float MaxValue() const;
    void SetValue(float value);
    void SetMaxValue(float maxValue);
    // Moves the value by the axis, clamped to the slider's range.
    void Feed(float axis, float deltaTime);

private:
    Engine::Slider* PanelSlider() const;

    float value = 0.f;
    float maxValue = 1.f;
};

} // namespace Game::Vehicle
