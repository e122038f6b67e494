/*
 * Turns the names used in bindings into gamepad axes and buttons by searching two tables, in which
 * a name's index is its enum value.
 */
#include "engine/input/Gamepad.h"

namespace Engine {
namespace {
// Must keep the order of GamepadAxis: "rightx" is found at index 2, which is cast to RightX.
constexpr std::string_view kAxisNames[] = {"leftx",  "lefty",       "rightx",
                                           "righty", "lefttrigger", "righttrigger"};
constexpr std::string_view kButtonNames[] = {"a",
                                             "b",
                                             "x",
                                             "y",
                                             "back",
                                             "guide",
                                             "start",
                                             "leftstick",
                                             "rightstick",
                                             "leftshoulder",
                                             "rightshoulder",
                                             "dpup",
                                             "dpdown",
                                             "dpleft",
                                             "dpright"};
// These catch an enum entry added without its name, or the reverse, but not two names in swapped
// order.
static_assert(std::size(kAxisNames) == kGamepadAxisCount);
static_assert(std::size(kButtonNames) == kGamepadButtonCount);
} // namespace

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
    for (int i = 0; i < kGamepadAxisCount; ++i)
        if (kAxisNames[i] == name) return static_cast<GamepadAxis>(i);
    return std::nullopt;
}

// The match is exact, case included: "dpup" at index 11 gives DpadUp, while "DpUp" gives nullopt.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    for (int i = 0; i < kGamepadButtonCount; ++i)
        if (kButtonNames[i] == name) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

} // namespace Engine
