#pragma once
// The game's front over the on-screen control panels and the virtual-axis layer: on-screen sticks, touch
// areas and desktop bindings all feed the named axes and buttons read here.
#include <string_view>

#include "ui/controls/ControlsType.h"
#include "vehicles/VehicleType.h"

namespace Game {

class Controls {
public:
    // The panel of that vehicle kind; kinds without a panel (Any, Boat, None) change nothing.
    static void SetControlsByVehicle(VehicleType vehicleType);
    static void SetControlsByType(ControlsType controlsType);
    // Opens that panel kind on the given sub-panel; an index out of range only opens the panel.
    static void SetControlsSubPanel(ControlsType controlsType, int index);
    // The panel kind that a vehicle kind shows; None for kinds without one.
    static ControlsType PanelOf(VehicleType vehicleType);

    // The axis's current value; a name nobody feeds reads 0.
    static float GetAxis(std::string_view axeName);
    // True while the button is held.
    static bool GetButton(std::string_view btnName);
    // True in the frame the button went down.
    static bool GetButtonDown(std::string_view btnName);
    // True in the frame the button went up.
    static bool GetButtonUp(std::string_view btnName);
    // Whether the mouse is captured for looking around.
    static bool IsCursorLocked();
};

} // namespace Game
