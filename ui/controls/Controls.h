#pragma once
// The game's front over the virtual-axis layer: on-screen sticks, touch areas and desktop bindings
// all feed the named axes and buttons read here.
#include <string_view>

namespace Game {

class Controls {
public:
    // The axis's current value; a name nobody feeds reads 0.
    static float GetAxis(std::string_view axeName);
    // True while the button is held.
    static bool GetButton(std::string_view btnName);
    // True in the frame the button went down.
    static bool GetButtonDown(std::string_view btnName);
    // Whether the mouse is captured for looking around.
    static bool IsCursorLocked();
};

} // namespace Game
