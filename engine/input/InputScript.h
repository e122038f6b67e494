#pragma once
// Timed input for headless runs and tests, read from a JSON list:
//   [{"t": 0.5, "axis": "Vertical", "value": 1},
//    {"t": 1.0, "button": "Jump", "down": true},
//    {"t": 2.0, "key": "w", "down": true},
//    {"t": 2.2, "mouseMove": [640, 560]},
//    {"t": 2.5, "mouseButton": 0, "down": true, "at": [640, 560]},
//    {"t": 2.7, "mouseWheel": 1},                                     notches, positive away from the player
//    {"t": 3.0, "touch": 0, "phase": "down", "at": [200, 500]}]      "down", "move" or "up"
// Each event applies once, in the first Advance() whose game time has reached its t (events of equal
// t in file order).
//
// Virtual axes and buttons go in under the script's own feeder id. Keys, the mouse and touches become
// the events a window would send, handed to InputState::HandleEvent like the window's own, so they take
// the player's whole path: bindings, the UI's pointers, the on-screen controls. Positions ("at",
// "mouseMove") are window coordinates with the origin at the top left, as the window reports them; a
// mouse button without "at" stays where the mouse is. "touch" numbers a finger of the script.
//
// A bad event (an unknown field, key or kind, a value out of range) is logged with the file, its line
// and its index, and left out; the rest of the script is kept. With the bindings given, an axis or button
// name they do not have is such a bad event.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Math.h"

namespace Engine {

class InputBindings;
class InputState;
class JsonLines;

class InputScript {
public:
    struct AxisEvent {
        std::string name;
        float value;
    };
    struct ButtonEvent {
        std::string name;
        bool down;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct MouseMoveEvent {
        Vector2 at;
    };
    struct MouseButtonEvent {
        int button;
        bool down;
        std::optional<Vector2> at;
    };
    struct MouseWheelEvent {
        float notches;
    };
    struct TouchEvent {
        enum class Phase { Down, Move, Up };
        int finger;
        Phase phase;
        Vector2 at;
    };
    struct Event {
        double t;
        std::variant<AxisEvent, ButtonEvent, KeyEvent, MouseMoveEvent, MouseButtonEvent, TouchEvent, MouseWheelEvent>
            what;
        int line = 0;
    };

    // Throws AssetError naming the file when it is missing, is not JSON (with the line and column) or is
    // not a list; bad events are logged and left out.
    static InputScript Load(const std::string& relativePath, const InputBindings* names = nullptr);
    static InputScript Parse(std::string_view text, const std::string& file,
                             const InputBindings* names = nullptr);
    static InputScript FromJson(const nlohmann::json& json, const std::string& file,
                                const InputBindings* names = nullptr, const JsonLines* lines = nullptr);

    // Applies every event due by `gameTime`.
    void Advance(double gameTime, InputState& state);
    // Back to the first event; the script lets go of what it holds.
    void Rewind(InputState& state);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    void Apply(const Event& event, InputState& state);
    void MoveMouse(Vector2 at, InputState& state);

    std::vector<Event> events_;
    size_t next_ = 0;
    VirtualInput::Feeder feeder_ = VirtualInput::kDefaultFeeder;
    bool hasFeeder_ = false;
    // What the script holds down, to let go of on Rewind.
    std::vector<KeyCode> keysHeld_;
    std::vector<int> mouseHeld_;
    std::vector<std::pair<int, Vector2>> touchesHeld_;
    std::optional<Vector2> mouseAt_;
};

} // namespace Engine
