/*
 * Plays touches, mouse, keys and gamepad buttons into the authored controls template and checks
 * the virtual axes and buttons that come out, along with what is drawn. Input queued with Next()
 * is applied at the start of the following Step(): the fixture begins the input frame, runs the
 * queued functions, applies the bindings, and then the frame runs. A check on input therefore
 * follows a step, while sub-panel and activation changes are made directly. The fixture has
 * already stepped one frame when a test body starts.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/Harness.h"
#include "tests/ui/controls/ControlsTemplateFixture.h"
#include "ui/FrontEndTypes.h"
#include "ui/controls/Controls.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/ControlsTypes.h"
#include "ui/controls/panels/SubPanelsController.h"

namespace ControlsTest {
namespace {

// Path of the on-foot sub-panel, to which the tests append a control's name. At() and KeyLabel()
// take such full paths from "Canvas".
constexpr const char* kGround = "Canvas/Game/Controls/Character/OnGroundControls";

TEST_F(ControlsTemplateTest, OpensTheCharacterPanelOnItsOnGroundControls) {
    Game::ControlsPanelManager* manager = Game::ControlsPanelManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Comparing addresses shows that the instance is the one from the template and not a manager
    // created elsewhere.
    EXPECT_EQ(&manager->gameObject(), At("Canvas/Game/Controls"));
    ASSERT_NE(manager->ActivePanel(), nullptr);
    EXPECT_EQ(manager->ActivePanel()->GetPanelType(), Game::ControlsType::Character);
    EXPECT_EQ(&manager->GetControlPanel(Game::ControlsType::Character)->gameObject(),
              At("Canvas/Game/Controls/Character"));
    // Sub-panel 0 is the on-ground set and 1 the flying one, as the flight test below shows by
    // switching between them.
    EXPECT_EQ(manager->CurrentSubPanel(Game::ControlsType::Character), 0);
    // The player set-up shows or hides these by path.
    ASSERT_NE(At("Canvas/Game/Controls/Character/OnGroundControls/Transformation"), nullptr);
    ASSERT_NE(At("Canvas/Game/Controls/Character/OnGroundControls/GetInButton"), nullptr);
    // The object exists but starts hidden, which is why At() has to find inactive objects as well.
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/OnGroundControls/Transformation")->activeSelf());
    EXPECT_TRUE(At("Canvas/Game/Controls/Character/OnGroundControls")->activeInHierarchy());
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/FlyControls")->activeInHierarchy());
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R"})
        EXPECT_TRUE(axes().HasAxis(axis)) << axis;
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(ControlsTemplateTest, FlightSwapsTheSubPanelsAndKeepsTheAxesFed) {
    // The sub-panels swap within this call, as the checks below run without a step.
    Game::Controls::SetControlsSubPanel(Game::ControlsType::Character, 1);
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/OnGroundControls")->activeInHierarchy());
    EXPECT_TRUE(At("Canvas/Game/Controls/Character/FlyControls")->activeInHierarchy());
    // Hiding the ground controls must not take the axes away with them, since the flying controls
    // feed axes of the same names.
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R"})
        EXPECT_TRUE(axes().HasAxis(axis)) << axis;
    Game::Controls::SetControlsSubPanel(Game::ControlsType::Character, 0);
    EXPECT_TRUE(At("Canvas/Game/Controls/Character/OnGroundControls")->activeInHierarchy());
    EXPECT_FALSE(At("Canvas/Game/Controls/Character/FlyControls")->activeInHierarchy());
}

TEST_F(ControlsTemplateTest, FingersOnTheStickAndJumpFeedTheVirtualLayerAtOnce) {
    // The stick sits 220, 200 from the bottom-left corner; Jump 130, 250 from the bottom-right. The
    // first finger also brings the stick back from its desktop hiding, and still lands on it.
    Next([](Engine::InputState& s) {
        // Positions count from the bottom-left of the 1280 x 720 screen, so Jump, 130 from the
        // right edge, is at x = 1280 - 130 = 1150. The ids 10 and 11 keep the two fingers apart in
        // the later moves and releases.
        s.TouchDown(10, {220, 200});
        s.TouchDown(11, {1150, 250});
    });
    w.Step();
    EXPECT_TRUE(axes().GetButton("Jump"));
    // The finger goes 60 straight up, from y 200 to 260, which reads as 0.6 on the vertical axis
    // and leaves the horizontal one at 0.
    Next([](Engine::InputState& s) { s.TouchMove(10, {220, 260}); });
    w.Step();
    EXPECT_NEAR(axes().GetAxis("Vertical"), 0.6f, 1e-3f);
    EXPECT_NEAR(axes().GetAxis("Horizontal"), 0.f, 1e-3f);
    // Lifting both fingers has to bring the stick back to exactly 0 and release Jump in the next
    // frame, even though the first finger was lifted away from the centre.
    Next([](Engine::InputState& s) {
        s.TouchUp(10, {220, 260});
        s.TouchUp(11, {1150, 250});
    });
    w.Step();
    EXPECT_FLOAT_EQ(axes().GetAxis("Vertical"), 0.f);
    EXPECT_FALSE(axes().GetButton("Jump"));
}

TEST_F(ControlsTemplateTest, OnADesktopTheSticksAndPadsAreGoneUntilATouchAndTheButtonsShowTheirKeys) {
    const std::string stick = std::string(kGround) + "/MoveJoystick";
    const std::string look = std::string(kGround) + "/LookPad";
    const std::string jump = std::string(kGround) + "/Jump";
    const std::string sprint = std::string(kGround) + "/Sprint";
    // The whole desktop look in one place, used at the start and again after a key press. The text
    // passed in tells which of the two failed.
    const auto expectDesktop = [&](const char* when) {
        EXPECT_FALSE(Drawn(stick)) << when;
        EXPECT_FALSE(Drawn(look)) << when;
        EXPECT_TRUE(Drawn(jump)) << when;
        EXPECT_TRUE(KeyLabel(jump)->enabled()) << when;
        EXPECT_EQ(KeyLabel(jump)->text, "Space") << when;
        EXPECT_EQ(KeyLabel(sprint)->text, "Left Shift") << when;
    };
    expectDesktop("at the start");
    // A mouse click where the stick and the look pad would be reaches neither.
    Next([](Engine::InputState& s) {
        s.SetMousePosition({220, 200});
        s.SetMouseButton(0, true);
    });
    w.Step();
    // Nothing at all is hit at either point, so the hidden stick and look pad take no pointer
    // events, besides not being drawn.
    EXPECT_EQ(events().RaycastObject({220, 200}), nullptr);
    EXPECT_EQ(events().RaycastObject({900, 500}), nullptr);
    Next([](Engine::InputState& s) { s.SetMouseButton(0, false); });
    w.Step();

    // The same point where the raycast found nothing a moment ago. One touch there is enough to
    // bring back both the stick and the pad.
    Next([](Engine::InputState& s) { s.TouchDown(3, {900, 500}); });
    w.Step();
    EXPECT_TRUE(Drawn(stick));
    EXPECT_TRUE(Drawn(look));
    EXPECT_FALSE(KeyLabel(jump)->enabled()) << "no keys on a touch screen";
    Next([](Engine::InputState& s) { s.TouchUp(3, {900, 500}); });
    w.Step();
    EXPECT_TRUE(Drawn(stick)) << "lifting the finger keeps the touch controls";

    // A key press, not the lifted finger, is what returns the controls to their desktop form.
    Next([](Engine::InputState& s) { s.SetKey(Engine::KeyCode::W, true); });
    w.Step();
    expectDesktop("after a key");
    // Flying shows the other sub-panel, hidden the same way.
    Game::Controls::SetControlsSubPanel(Game::ControlsType::Character, 1);
    w.Step();
    EXPECT_FALSE(Drawn("Canvas/Game/Controls/Character/FlyControls/MoveJoystick"));
    EXPECT_EQ(KeyLabel("Canvas/Game/Controls/Character/FlyControls/Sprint")->text, "Left Shift");
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(ControlsTemplateTest, TheGetInButtonShowsTheActionKeyWhenItAppears) {
    const std::string getIn = std::string(kGround) + "/GetInButton";
    // The button starts hidden in this sub-panel, so its label must pick up the bound key within
    // one frame of being shown.
    At(getIn)->SetActive(true);
    w.Step();
    EXPECT_EQ(KeyLabel(getIn)->text, "E");
    EXPECT_TRUE(KeyLabel(getIn)->enabled());
}


// The rope and fly keys work the on-screen buttons: each goes through its button's own virtual button, so
// a button that is hidden takes no key, and hiding one while its key is held lets it go.
TEST_F(ControlsTemplateTest, RopeAndFlyKeysHoldTheirButtonsOnlyWhileTheButtonsShow) {
    // One way of holding an on-screen button: the object's name under kGround, the virtual button
    // it drives, and a function that sets the key or gamepad button down (true) or up (false).
    struct Case {
        const char* button;
        const char* virtualButton;
        std::function<void(Engine::InputState&, bool)> hold;
    };
    // Both buttons are tried with a key and with a gamepad shoulder button, so the same rules are
    // checked for either device.
    const Case cases[] = {
        {"Rope", "ShootRope", [](Engine::InputState& s, bool on) { s.SetKey(Engine::KeyCode::Q, on); }},
        {"Rope", "ShootRope",
         [](Engine::InputState& s, bool on) { s.SetGamepadButton(Engine::GamepadButton::LeftShoulder, on); }},
        {"Fly", "Fly", [](Engine::InputState& s, bool on) { s.SetKey(Engine::KeyCode::F, on); }},
        {"Fly", "Fly",
         [](Engine::InputState& s, bool on) { s.SetGamepadButton(Engine::GamepadButton::RightShoulder, on); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Prefixes failures with the case's index and virtual button, such as "0: ShootRope",
        // since two cases share each name.
        SCOPED_TRACE(std::to_string(n++) + ": " + c.virtualButton);
        Engine::SceneObject* button = At(std::string(kGround) + "/" + c.button);
        ASSERT_NE(button, nullptr);
        button->SetActive(false);
        // Capturing the loop variable by reference works because the queued function runs and is
        // discarded in the Step() right below, within the same pass.
        Next([&](Engine::InputState& s) { c.hold(s, true); });
        w.Step();
        EXPECT_FALSE(axes().GetButton(c.virtualButton)) << "a hidden button takes no key";
        // The key goes up again before the button is shown, so the press tested next starts from a
        // released state.
        Next([&](Engine::InputState& s) { c.hold(s, false); });
        w.Step();

        button->SetActive(true);
        w.Step();
        Next([&](Engine::InputState& s) { c.hold(s, true); });
        w.Step();
        EXPECT_TRUE(axes().GetButton(c.virtualButton));
        // No input is queued for this frame. The key stays down from the earlier one, and the
        // virtual button must stay held with it.
        w.Step();
        EXPECT_TRUE(axes().GetButton(c.virtualButton)) << "held while the key is";
        Next([&](Engine::InputState& s) { c.hold(s, false); });
        w.Step();
        EXPECT_FALSE(axes().GetButton(c.virtualButton));

        Next([&](Engine::InputState& s) { c.hold(s, true); });
        w.Step();
        ASSERT_TRUE(axes().GetButton(c.virtualButton));
        // The key is still down here, and no step follows before the check, so hiding the button
        // must release it immediately and not at the next frame.
        button->SetActive(false);
        EXPECT_FALSE(axes().GetButton(c.virtualButton)) << "hidden while held, it lets go";
        // Releases the physical key as well, so the next case, which may drive the same virtual
        // button, does not begin with it held.
        Next([&](Engine::InputState& s) { c.hold(s, false); });
        w.Step();
    }
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Warning), 0);
}

} // namespace
} // namespace ControlsTest
