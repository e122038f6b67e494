// The desktop hiding of touch-only widgets on a hand-made panel: every kind of widget goes, buttons stay,
// and only what the switch turned off comes back.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/controls/widgets/JoyPad.h"
#include "ui/controls/widgets/TouchWidgetsSwitch.h"
#include "ui/controls/widgets/Wheel.h"

namespace ControlsTest {
namespace {

// Wheel on the left, pad on the right, button above the centre. They don't overlap, so a raycast
// at one of those points can hit just the one meant.
class TouchWidgetsSwitchTest : public ControlsFixture {
protected:
    TouchWidgetsSwitchTest() {
        root = w.Create("Controls", canvas);
        root->AddComponent<Engine::RectTransform>();
        Engine::Image* wheelArea = ImageBox("WheelArea", {-200, 0}, {200, 200}, root);
        wheelArea->gameObject().AddComponent<Game::Wheel>();
        // The rim has no widget component of its own; it belongs to the wheel through its parent.
        // Hiding must therefore reach the images below a widget as well.
        rim = ImageBox("Rim", {0, 0}, {150, 150}, &wheelArea->gameObject());
        // Authored off (a decoration shown later by something else): the switch must not turn it on.
        spare = ImageBox("Spare", {0, 0}, {20, 20}, &wheelArea->gameObject());
        spare->SetEnabled(false);
        aim = ImageBox("Aim", {200, 0}, {200, 200}, root);
        aim->gameObject().AddComponent<Game::JoyPad>();
        button = ImageBox("Button", {0, 200}, {80, 80}, root);
        button->gameObject().AddComponent<Engine::Button>();
        // Added after the widgets and followed by one frame without a touch, so tests begin in the
        // hidden state.
        toggle = root->AddComponent<Game::TouchWidgetsSwitch>();
        w.Step();
    }

    Engine::SceneObject* root = nullptr;
    Engine::Image *rim = nullptr, *spare = nullptr, *aim = nullptr, *button = nullptr;
    Game::TouchWidgetsSwitch* toggle = nullptr;
};

TEST_F(TouchWidgetsSwitchTest, WidgetsGoWithoutATouchAndComeBackWithOneButtonsStay) {
    EXPECT_FALSE(toggle->widgetsShown());
    EXPECT_FALSE(rim->enabled());
    EXPECT_FALSE(aim->enabled());
    EXPECT_FALSE(
        rim->gameObject().transform().parent()->gameObject().GetComponent<Engine::Image>()->enabled());
    EXPECT_TRUE(button->enabled());
    // The root has no image, so once the pad's image is off nothing is left here to hit.
    EXPECT_EQ(events().RaycastObject(At(200, 0)), nullptr) << "a hidden pad takes no pointer";
    EXPECT_EQ(events().RaycastObject(At(0, 200)), &button->gameObject());

    // One touch does two jobs: it brings the widgets back, and it must still reach the pad that
    // was hidden when the finger came down.
    input.TouchDown(0, At(200, 0));
    w.Step();
    EXPECT_TRUE(toggle->widgetsShown());
    EXPECT_TRUE(rim->enabled());
    EXPECT_TRUE(aim->enabled());
    EXPECT_FALSE(spare->enabled()) << "only what the switch hid comes back";
    EXPECT_TRUE(aim->gameObject().GetComponent<Game::JoyPad>()->isDragging())
        << "the touch landed on the pad";

    // The finger is never lifted. A gamepad button alone is enough to hide the widgets again.
    input.BeginFrame();
    input.SetGamepadButton(Engine::GamepadButton::A, true);
    w.Step();
    EXPECT_FALSE(toggle->widgetsShown());
    EXPECT_FALSE(aim->enabled());
}

} // namespace
} // namespace ControlsTest
