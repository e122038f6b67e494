#pragma once
// A UI world with its own input state, so widgets and panels feed and read the virtual-axis layer.
#include "engine/input/Input.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/controls/ControlsTypes.h"
#include "ui/FrontEndTypes.h"

namespace ControlsTest {

class ControlsFixture : public Engine::Testing::UiFixture {
protected:
    ControlsFixture() : previous(Engine::Input::Current()) {
        Engine::Input::SetCurrent(&input);
        Game::RegisterControlsTypes();
        Game::RegisterFrontEndTypes();
    }
    ~ControlsFixture() override { Engine::Input::SetCurrent(previous); }

    Engine::VirtualInput& axes() { return input.virtualInput(); }
    // Screen point of a position given relative to the canvas centre (800 x 600).
    static Engine::Vector2 At(float x, float y) { return {400 + x, 300 + y}; }

    Engine::InputState input;
    Engine::InputState* previous;
};

} // namespace ControlsTest
