#pragma once
// Timed input for headless runs and tests, read from a JSON list:
//   [{"t": 0.5, "axis": "Vertical", "value": 1},
//    {"t": 1.0, "button": "Jump", "down": true},
//    {"t": 2.0, "key": "w", "down": true},
//    {"t": 2.5, "mouseButton": 0, "down": true}]
// Each event applies once, in the first Advance() whose game time has reached its t (events of equal
// t in file order). Virtual axes and buttons go in under the script's own feeder id.
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/VirtualInput.h"

namespace Engine {

class InputState;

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
    struct MouseButtonEvent {
        int button;
        bool down;
    };
    struct Event {
        double t;
        std::variant<AxisEvent, ButtonEvent, KeyEvent, MouseButtonEvent> what;
    };

    // Throws AssetError naming the file and the index of the bad event.
    static InputScript Load(const std::string& relativePath);
    static InputScript FromJson(const nlohmann::json& json, const std::string& file);

    // Applies every event due by `gameTime`.
    void Advance(double gameTime, InputState& state);
    // Back to the first event; the script lets go of what it holds.
    void Rewind(InputState& state);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    VirtualInput::Feeder feeder_ = VirtualInput::kDefaultFeeder;
    bool hasFeeder_ = false;
};

} // namespace Engine
