// The driving panel turns the gamepad's triggers into the throttle axis the car reads, only while it is
// open, and never hides what the keyboard feeds into the same axis.
#include "ui/controls/panels/CarControlPanel.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "tests/ui/controls/ControlsFixture.h"

namespace ControlsTest {
namespace {

using Engine::GamepadAxis;

class CarControlPanelTest : public ControlsFixture {
protected:
    CarControlPanelTest() {
        devices.LoadBindings();
        panel = w.Create("Car", canvas)->AddComponent<Game::CarControlPanel>();
    }

    // The devices' state for the next frame through the game's bindings, then the frame.
    float Frame(float gas, float brake, bool keyW = false) {
        devices.BeginFrame();
        devices.state().SetGamepadAxis(GamepadAxis::RightTrigger, gas);
        devices.state().SetGamepadAxis(GamepadAxis::LeftTrigger, brake);
        devices.state().SetKey(*Engine::KeyCodeFromName("w"), keyW);
        devices.Update(w.clock().time());
        w.Step();
        return Engine::Input::GetAxis("Vertical");
    }

    // The window's and the gamepad's input, made current over the fixture's.
    Engine::InputSystem devices;
    Game::CarControlPanel* panel = nullptr;
};

TEST_F(CarControlPanelTest, TheTriggersThrottleAndBrakeOnlyWhileThePanelIsOpen) {
    struct Case {
        float gas, brake;
        float vertical;
    };
    const Case cases[] = {{1.f, 0.f, 1.f}, {0.f, 1.f, -1.f}, {1.f, 1.f, 0.f}, {0.f, 0.f, 0.f}};
    EXPECT_FLOAT_EQ(Frame(1.f, 0.f), 0.f) << "on foot the trigger is not a throttle";
    panel->OnOpen();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gas " << c.gas << " brake " << c.brake);
        EXPECT_NEAR(Frame(c.gas, c.brake), c.vertical, 1e-4f);
    }
    const float light = Frame(0.6f, 0.f);
    EXPECT_GT(light, 0.f) << "a light press, past the triggers' dead zone, is a light throttle";
    EXPECT_LT(light, 0.6f + 1e-4f);
    panel->OnClose();
    EXPECT_FLOAT_EQ(Frame(1.f, 0.f), 0.f) << "closed, it lets go of the axis";
}

TEST_F(CarControlPanelTest, ARestingPanelLeavesTheKeyboardsThrottleAlone) {
    panel->OnOpen();
    EXPECT_FLOAT_EQ(Frame(0.f, 0.f, true), 1.f);
    panel->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Frame(1.f, 0.f), 0.f) << "a hidden panel feeds nothing";
}

} // namespace
} // namespace ControlsTest
