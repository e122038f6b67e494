#pragma once
// Desktop bindings: keys, mouse and gamepad feed the same virtual axes and buttons the on-screen
// controls feed, so the game plays the same with either. Read from a JSON asset:
//
//   {"axes": [{"name": "Horizontal", "sources": [
//                 {"negative": "a", "positive": "d"},               keys give -1 / +1
//                 {"gamepadAxis": "leftx", "deadZone": 0.15},       optional "scale" (default 1)
//                 {"gamepadNegative": "dpleft", "gamepadPositive": "dpright"},
//                 {"mouse": "x", "scale": 0.1}]}],                  "x", "y" (pixels this frame), "scroll"
//    "buttons": [{"name": "Jump", "sources": [
//                 {"key": "space"}, {"mouseButton": 0}, {"gamepadButton": "a"},
//                 {"gamepadAxis": "righttrigger", "threshold": 0.5}]}]}
//
// An axis takes the source of largest magnitude (keys and pad clamped to -1..1, the mouse not).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/VirtualInput.h"

namespace Engine {

class InputState;

struct InputSource {
    enum class Kind {
        Keys,
        GamepadAxis,
        GamepadButtons,
        MouseX,
        MouseY,
        MouseScroll,
        Key,
        MouseButton,
        GamepadButton
    };
    Kind kind = Kind::Key;
    KeyCode negativeKey = KeyCode::None, positiveKey = KeyCode::None; // Keys; Key uses positiveKey
    GamepadButton negativePad = GamepadButton::A,
                  positivePad = GamepadButton::A; // GamepadButtons; GamepadButton
    GamepadAxis padAxis = GamepadAxis::LeftX;
    int mouseButton = 0;
    float scale = 1.f;
    float deadZone = 0.f;
    float threshold = 0.5f; // a gamepad axis as a button
};

struct AxisBinding {
    std::string name;
    std::vector<InputSource> sources;
};

struct ButtonBinding {
    std::string name;
    std::vector<InputSource> sources;
};

class InputBindings {
public:
    std::vector<AxisBinding> axes;
    std::vector<ButtonBinding> buttons;

    // Throws AssetError naming the file and the entry that is wrong.
    static InputBindings Load(const std::string& relativePath);
    // `file` names the source in error messages.
    static InputBindings FromJson(const nlohmann::json& json, const std::string& file);

    // Writes this frame's values under `feeder`. After the frame's events, once per frame.
    void Apply(const InputState& state, VirtualInput& out, VirtualInput::Feeder feeder) const;

    float AxisValue(const AxisBinding& axis, const InputState& state) const;
};

} // namespace Engine
