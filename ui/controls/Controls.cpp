/*
 * Static calls that pass panel changes to the current ControlsPanelManager and input queries to
 * the engine's input layer. The class keeps no state of its own, so the panel calls depend on a
 * manager being found at that moment.
 */
#include "ui/controls/Controls.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "ui/controls/ControlsPanelManager.h"

namespace Game {

ControlsType Controls::PanelOf(VehicleType vehicleType) {
    switch (vehicleType) {
    case VehicleType::Car: return ControlsType::Car;
    case VehicleType::Motorbike: return ControlsType::Moto;
    case VehicleType::Bicycle: return ControlsType::Bike;
    case VehicleType::Tank: return ControlsType::Tank;
    case VehicleType::Copter: return ControlsType::Copter;
    case VehicleType::Aircraft: return ControlsType::Aircraft;
    case VehicleType::Mech: return ControlsType::Mech;
    default: return ControlsType::None;
    }
}

void Controls::SetControlsByVehicle(VehicleType vehicleType) {
    const ControlsType kind = PanelOf(vehicleType);
    // SwitchPanel throws for a kind it has no panel for, so None must not get that far.
    if (kind != ControlsType::None) SetControlsByType(kind);
}

void Controls::SetControlsByType(ControlsType controlsType) {
    // Without a manager the request is dropped, not kept for later.
    if (ControlsPanelManager* manager = ControlsPanelManager::Instance()) manager->SwitchPanel(controlsType);
}

void Controls::SetControlsSubPanel(ControlsType controlsType, int index) {
    if (ControlsPanelManager* manager = ControlsPanelManager::Instance())
        manager->SwitchSubPanel(controlsType, index);
}

float Controls::GetAxis(std::string_view axeName) {
    return Engine::Input::GetAxis(axeName);
}
bool Controls::GetButton(std::string_view btnName) {
    return Engine::Input::GetButton(btnName);
}
bool Controls::GetButtonDown(std::string_view btnName) {
    return Engine::Input::GetButtonDown(btnName);
}
bool Controls::GetButtonUp(std::string_view btnName) {
    return Engine::Input::GetButtonUp(btnName);
}
bool Controls::IsCursorLocked() {
    // Reads SDL's relative mouse mode directly, so it reflects the mode whoever set it.
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}

} // namespace Game
