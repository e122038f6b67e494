#pragma once
// Gamepad axes and buttons in the SDL game-controller layout (one virtual pad: every connected
// controller feeds it).
#include <optional>
#include <string_view>

namespace Engine {

// Sticks read -1..1 with Y up positive; triggers read 0..1.
enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class GamepadButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// Names as bindings write them: "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger";
// "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder",
// "rightshoulder", "dpup", "dpdown", "dpleft", "dpright".
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

} // namespace Engine
