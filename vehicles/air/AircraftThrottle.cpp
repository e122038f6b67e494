/*
 * Reads and writes the throttle through the registered panel's slider, looked up afresh on each
 * call, or through the local fields when there is none. The two stores are not synchronized.
 */
#include "vehicles/air/AircraftThrottle.h"

#include <algorithm>

#include "vehicles/air/AircraftControlPanel.h"

namespace Game::Vehicle {

Engine::Slider* AircraftThrottle::PanelSlider() const {
    const AircraftControlPanel* panel = AircraftControlPanel::Registered();
    return panel ? panel->AircraftSpeedSlider.get() : nullptr;
}

float AircraftThrottle::Value() const {
    const Engine::Slider* slider = PanelSlider();
    return slider ? slider->value : value;
}

float AircraftThrottle::MaxValue() const {
    const Engine::Slider* slider = PanelSlider();
    return slider ? slider->maxValue : maxValue;
}

void AircraftThrottle::SetValue(float v) {
    if (Engine::Slider* slider = PanelSlider()) {
        slider->SetValue(v);
        return;
    }
    // The upper bound is kept at zero or more because std::clamp needs its bounds in order.
    value = std::clamp(v, 0.f, std::max(0.f, maxValue));
}

void AircraftThrottle::SetMaxValue(float m) {
    if (Engine::Slider* slider = PanelSlider()) {
        slider->maxValue = m;
        // Sets the same value again so that it passes through the slider under the new maximum.
        slider->SetValue(slider->value);
        return;
    }
    maxValue = m;
    value = std::clamp(value, 0.f, std::max(0.f, maxValue));
}

void AircraftThrottle::Feed(float axis, float deltaTime) {
    if (axis == 0.f) return;
    // A full axis, a maximum of 1 and a 0.02 s step add 0.01, so the whole range takes two
    // seconds.
    SetValue(Value() + axis * MaxValue() * KeyRatePerSecond * deltaTime);
}

} // namespace Game::Vehicle
