/*
 * Turns pedals and triggers into one throttle value: OnOpen registers the axis, OnFrame updates it
 * while the panel is open, and OnClose removes it.
 */
#include "ui/controls/panels/CarControlPanel.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Game {

void CarControlPanel::OnOpen() {
    open = true;
    if (Wheel* wheel = SteeringWheel.get()) wheel->SetEnabled(true);
    throttle.Register(kThrottleAxis);
    throttle.Update(PedalThrottle());
}

void CarControlPanel::OnClose() {
    open = false;
    if (Wheel* wheel = SteeringWheel.get()) wheel->SetEnabled(false);
    throttle.Remove();
}

void CarControlPanel::OnDisable() {
    // A hidden panel gets no release of what it fed.
    throttle.Remove();
}

float CarControlPanel::PedalThrottle() const {
    const float gas = std::max(Engine::Input::GetButton(GasButton) ? 1.f : 0.f,
                               std::clamp(Engine::Input::GetAxis(GasAxis), 0.f, 1.f));
    const float brake = std::max(Engine::Input::GetButton(BrakeButton) ? 1.f : 0.f,
                                 std::clamp(Engine::Input::GetAxis(BrakeAxis), 0.f, 1.f));
    // Gas and brake offset each other within -1 to 1: the gas button held with the brake trigger
    // at 0.25 gives 0.75.
    return gas - brake;
}

void CarControlPanel::OnFrame() {
    if (!open) return;
    // OnDisable removes the axis but leaves open set, so a panel enabled again registers it here.
    if (!throttle.isRegistered()) throttle.Register(kThrottleAxis);
    throttle.Update(PedalThrottle());
}

} // namespace Game
