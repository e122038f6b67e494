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
//
// A bad entry (an unknown key, field or name, a value out of range, a name bound twice) is logged as an
// error naming the file, its line and the entry, and left out; the rest of the file is kept. A binding
// whose every source was bad is left out whole, so it never silently unbinds an action.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/VirtualInput.h"

namespace Engine {

class InputState;
class JsonLines;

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
    int line = 0; // where the file wrote it; 0 when not known
};

struct ButtonBinding {
    std::string name;
    std::vector<InputSource> sources;
    int line = 0;
};

class InputBindings {
public:
    std::vector<AxisBinding> axes;
    std::vector<ButtonBinding> buttons;
    // The file they were read from, for messages.
    std::string file;

    // A bindings asset. Throws AssetError naming the file when it is missing, is not JSON (with the line
    // and column) or is not an object; bad entries are logged and left out.
    static InputBindings Load(const std::string& relativePath);
    // The same from text; `file` names it in messages.
    static InputBindings Parse(std::string_view text, const std::string& file);
    // `lines`, when given, adds the line of each bad entry to its message.
    static InputBindings FromJson(const nlohmann::json& json, const std::string& file,
                                  const JsonLines* lines = nullptr);

    // Replaces, action by action, the sources of every binding `overrides` names (the player's own
    // file over the shipped one). A name these bindings do not have is logged with the other file and
    // line, and ignored.
    void Override(const InputBindings& overrides);

    const AxisBinding* FindAxis(std::string_view name) const;
    const ButtonBinding* FindButton(std::string_view name) const;
    // The first key bound to the button, as the bindings name it ("space", "left shift"); a mouse
    // button as "left mouse", "right mouse", "middle mouse" or "mouse 4"; empty without either.
    std::string KeyNameOf(std::string_view button) const;

    // Writes this frame's values under `feeder`. After the frame's events, once per frame.
    void Apply(const InputState& state, VirtualInput& out, VirtualInput::Feeder feeder) const;

    float AxisValue(const AxisBinding& axis, const InputState& state) const;
};

} // namespace Engine
