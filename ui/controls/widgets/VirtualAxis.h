#pragma once
// One named axis of the virtual-axis layer as a widget feeds it. Each widget feeds under its own feeder id,
// so a resting widget (value 0) never hides what the keyboard or another widget feeds into the same name.
#include <string>

#include "engine/input/Input.h"

namespace Game {

class VirtualAxis {
public:
    void Register(const std::string& axisName) {
        if (registered) Remove();
        name = axisName;
        if (feeder == Engine::VirtualInput::kDefaultFeeder) feeder = Engine::Input::NewFeeder();
        Engine::Input::RegisterAxis(name, feeder);
        registered = true;
    }
    void Remove() {
        if (!registered) return;
        Engine::Input::RemoveAxis(name, feeder);
        registered = false;
    }
    void Update(float value) {
        if (registered) Engine::Input::SetAxis(name, value, feeder);
    }
    bool isRegistered() const { return registered; }
    const std::string& axisName() const { return name; }

private:
    std::string name;
    Engine::VirtualInput::Feeder feeder = Engine::VirtualInput::kDefaultFeeder;
    bool registered = false;
};

} // namespace Game
