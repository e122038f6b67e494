#pragma once
// Named virtual axes and buttons: on-screen widgets, desktop bindings and scripts feed them, game code
// reads them by name. Each feeder keeps its own value under its feeder id, so an on-screen stick and
// the keyboard never overwrite each other: an axis reads the feeders' value of largest magnitude, a
// button is held while any feeder holds it.
//
// Edges: a button's down (up) reads true from the moment the first feeder presses it (the last feeder
// releases it) until the next BeginFrame(), so code running after the press in that frame sees it once.
// Names nobody fed read 0 / false; that is not an error.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class VirtualInput {
public:
    using Feeder = uint32_t;
    static constexpr Feeder kDefaultFeeder = 0;

    // A feeder id no other feeder of this layer uses.
    Feeder NewFeeder() { return ++lastFeeder_; }

    // Registering makes the name known (HasAxis) with a value of 0 for this feeder; removing drops
    // this feeder's value, and the name once no feeder is left.
    void RegisterAxis(std::string_view name, Feeder feeder = kDefaultFeeder);
    void RemoveAxis(std::string_view name, Feeder feeder = kDefaultFeeder);
    bool HasAxis(std::string_view name) const;
    // Setting an axis that was not registered registers it.
    void SetAxis(std::string_view name, float value, Feeder feeder = kDefaultFeeder);
    float GetAxis(std::string_view name) const;
    // Virtual axes are not smoothed, so this reads the same as GetAxis.
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }

    // Pressing twice from one feeder counts once.
    void Press(std::string_view name, Feeder feeder = kDefaultFeeder);
    void Release(std::string_view name, Feeder feeder = kDefaultFeeder);
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // Everything a feeder holds: its axis values and pressed buttons (which go up).
    void DropFeeder(Feeder feeder);
    // Everything, without edges; for scene changes.
    void Clear();

    // Ends the edges of the last frame. Once per frame, before any feeder runs.
    void BeginFrame();

private:
    struct Axis {
        std::vector<std::pair<Feeder, float>> values;
    };
    struct Button {
        std::vector<Feeder> holders;
        bool down = false;
        bool up = false;
    };
    void ReleaseIn(Button& b, Feeder feeder);

    std::map<std::string, Axis, std::less<>> axes_;
    std::map<std::string, Button, std::less<>> buttons_;
    Feeder lastFeeder_ = kDefaultFeeder;
};

} // namespace Engine
