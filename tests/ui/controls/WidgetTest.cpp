/*
 * Checks the on-screen widgets one by one, from the finger's position to the virtual axis or
 * button that changes. Sticks, pads and the wheel are built from plain boxes with round sizes,
 * pressed and moved through the event system, and read back through the axes object after a frame.
 * Widgets whose fields must be set before they start are built on an inactive object and activated
 * last. Several tests also disable or hide a widget and check that it takes its axes back or lets
 * go of its button.
 */
#include "engine/ui/Button.h"
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/controls/buttons/ButtonHandler.h"
#include "ui/controls/buttons/ButtonPointerEvents.h"
#include "ui/controls/buttons/ControlButtonManager.h"
#include "ui/controls/buttons/InputButton.h"
#include "ui/controls/widgets/JoyPad.h"
#include "ui/controls/widgets/Joystick.h"
#include "ui/controls/widgets/LookControlsSwitcher.h"
#include "ui/controls/widgets/TouchPad.h"
#include "ui/controls/widgets/Wheel.h"
#include <cmath>
#include "ui/controls/widgets/WidgetRect.h"

namespace ControlsTest {
namespace {

// A 400 x 400 stick area at the canvas centre with base and thumb resting at its centre.
class JoystickTest : public ControlsFixture {
protected:
    // Thumb, base and mode are assigned after AddComponent, so the object stays inactive until
    // they are set. The base and thumb pointers of the fixture are replaced on each call.
    Game::Joystick* MakeStick(bool staticPosition) {
        Engine::Image* area = ImageBox("Stick", {0, 0}, {400, 400});
        Engine::SceneObject* o = &area->gameObject();
        o->SetActive(false);
        base = Box("Base", {0, 0}, {200, 200}, o);
        thumb = Box("Thumb", {0, 0}, {80, 80}, o);
        auto* stick = o->AddComponent<Game::Joystick>();
        stick->Thumb = thumb;
        stick->Base = base;
        stick->StaticPosition = staticPosition;
        o->SetActive(true);
        return stick;
    }
    // Press and move are separated by a frame so the stick handles them one after the other. The
    // finger stays down; a caller that wants the stick back at rest sends the PointerUp itself.
    void Drag(int id, Engine::Vector2 from, Engine::Vector2 to) {
        events().PointerDown(id, from);
        w.Step();
        events().PointerMove(id, to);
        w.Step();
    }
    Engine::Vector2 Axes() { return {axes().GetAxis("Horizontal"), axes().GetAxis("Vertical")}; }

    Engine::RectTransform* base = nullptr;
    Engine::RectTransform* thumb = nullptr;
};

TEST_F(JoystickTest, DragGivesTheSquareClampedOffsetOverTheRangeAndKeepsTheThumbOnTheDisc) {
    struct Case {
        Engine::Vector2 to;
        Engine::Vector2 axes;
        Engine::Vector2 thumbAt;
    };
    // The range is 100 units, so 50 reads 0.5 and 300 is cut to 1. Axes are clamped one by one,
    // the thumb on a circle: (150, 150) reads (1, 1), while the thumb stops at 100 / sqrt(2) =
    // 70.71 on both axes.
    const Case cases[] = {
        {{50, 0}, {0.5f, 0.f}, {50, 0}},
        {{300, 0}, {1.f, 0.f}, {100, 0}},
        {{0, -50}, {0.f, -0.5f}, {0, -50}},
        {{150, 150}, {1.f, 1.f}, {70.71f, 70.71f}},
    };
    Game::Joystick* stick = MakeStick(true);
    (void)stick;
    // A new finger id for each case, so that none depends on how the last finger was released.
    int finger = 0;
    for (const Case& c : cases) {
        Drag(finger, At(0, 0), At(c.to.x, c.to.y));
        EXPECT_NEAR(Axes().x, c.axes.x, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(Axes().y, c.axes.y, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(thumb->anchoredPosition.x, c.thumbAt.x, 0.01f);
        EXPECT_NEAR(thumb->anchoredPosition.y, c.thumbAt.y, 0.01f);
        events().PointerUp(finger, At(c.to.x, c.to.y));
        w.Step();
        // Released: axes back to 0, thumb home.
        EXPECT_EQ(Axes(), Engine::Vector2(0.f));
        EXPECT_EQ(thumb->anchoredPosition, Engine::Vector2(0.f));
        ++finger;
    }
}

TEST_F(JoystickTest, FloatingStickComesToTheFingerWithoutMovingTheAxes) {
    MakeStick(false);
    // Base and thumb both jump to the press, so the offset between them is still zero and the axes
    // must not move.
    events().PointerDown(0, At(60, 20));
    w.Step();
    EXPECT_EQ(Axes(), Engine::Vector2(0.f));
    EXPECT_NEAR(base->anchoredPosition.x, 60.f, 0.01f);
    EXPECT_NEAR(thumb->anchoredPosition.y, 20.f, 0.01f);
    // Measured from the new centre at x = 60, so the finger is 50 units out and reads 0.5. From
    // the old centre it would be 110 and clamp to 1.
    events().PointerMove(0, At(110, 20));
    w.Step();
    EXPECT_NEAR(Axes().x, 0.5f, 1e-4f);
    EXPECT_NEAR(Axes().y, 0.f, 1e-4f);
    events().PointerUp(0, At(110, 20));
    w.Step();
    EXPECT_EQ(base->anchoredPosition, Engine::Vector2(0.f)) << "the base goes home on release";
}

TEST_F(JoystickTest, ResponseCurveShapesTheValueAndKeepsTheSign) {
    Game::Joystick* stick = MakeStick(true);
    // The curve is flat up to 0.5 and then rises to 1. The drag's 0.75 lies halfway up the slope
    // and gives 0.5, with the minus sign put back afterwards; the 0.5 upwards falls on the end of
    // the flat part and gives 0.
    stick->InputModefaer.keys = {{0.f, 0.f}, {0.5f, 0.f}, {1.f, 1.f}};
    Drag(0, At(0, 0), At(-75, 50));
    EXPECT_NEAR(Axes().x, -0.5f, 1e-4f);
    EXPECT_NEAR(Axes().y, 0.f, 1e-4f);
}

TEST_F(JoystickTest, AnUntouchedStickNeverHidesTheKeyboardAndDisablingRemovesItsAxes) {
    Game::Joystick* stick = MakeStick(true);
    // A feeder of its own stands in for the keyboard, so two sources write the same axis without
    // overwriting each other.
    const auto keyboard = axes().NewFeeder();
    axes().SetAxis("Horizontal", -1.f, keyboard);
    EXPECT_FLOAT_EQ(axes().GetAxis("Horizontal"), -1.f);
    // The stick offers 0.3 against the keyboard's -1. The larger size wins whatever the sign, and
    // the values aren't added up.
    Drag(0, At(0, 0), At(30, 0));
    EXPECT_FLOAT_EQ(axes().GetAxis("Horizontal"), -1.f) << "the stronger feeder wins";
    events().PointerUp(0, At(30, 0));
    w.Step();
    EXPECT_FLOAT_EQ(axes().GetAxis("Horizontal"), -1.f);

    // With the keyboard's share gone, the axis exists just because the stick registered it.
    // Disabling the stick must remove that last share.
    axes().RemoveAxis("Horizontal", keyboard);
    EXPECT_TRUE(axes().HasAxis("Horizontal"));
    stick->SetEnabled(false);
    EXPECT_FALSE(axes().HasAxis("Horizontal"));
    EXPECT_FALSE(axes().HasAxis("Vertical"));
}

TEST_F(JoystickTest, OnlyHorizontalRegistersAndFeedsOneAxis) {
    Game::Joystick* stick = MakeStick(true);
    // The axes are registered on enabling, so the choice is changed while the stick is disabled.
    // Changing it on an enabled stick would leave Vertical registered.
    stick->SetEnabled(false);
    stick->axesToUse = Game::Joystick::AxisOption::OnlyHorizontal;
    stick->SetEnabled(true);
    EXPECT_FALSE(axes().HasAxis("Vertical"));
    // The upward 80 must show up nowhere: neither as an axis nor in the thumb's height.
    Drag(0, At(0, 0), At(40, 80));
    EXPECT_NEAR(Axes().x, 0.4f, 1e-4f);
    EXPECT_NEAR(thumb->anchoredPosition.y, 0.f, 0.01f) << "the thumb keeps the base's height";
}

class TouchPadTest : public ControlsFixture {
protected:
    // The area of 4000 units is larger than both screens used here, so each press lands on the
    // pad. Style and axis names are set while it is inactive, before it can register an axis under
    // another name.
    Game::TouchPad* MakePad(Engine::Vector2 screen, Game::TouchPad::ControlStyle style) {
        ui().SetScreenSize(screen);
        Engine::Image* area = ImageBox("Pad", {0, 0}, {4000, 4000});
        area->gameObject().SetActive(false);
        auto* pad = area->gameObject().AddComponent<Game::TouchPad>();
        pad->ControlType = style;
        pad->HorizontalAxisName = "Horizontal_R";
        pad->VerticalAxisName = "Vertical_R";
        area->gameObject().SetActive(true);
        return pad;
    }
    float LookX() { return axes().GetAxis("Horizontal_R"); }
    float LookY() { return axes().GetAxis("Vertical_R"); }
};

TEST_F(TouchPadTest, LookStyleGivesTheFramesMovementOverTheLongerScreenSide) {
    MakePad({1920, 1080}, Game::TouchPad::ControlStyle::Look);
    events().PointerDown(3, {100, 500});
    w.Step();
    EXPECT_FLOAT_EQ(LookX(), 0.f);
    // The finger moves 960 of 1920 pixels, which gives 0.5.
    events().PointerMove(3, {1060, 500});
    w.Step();
    EXPECT_NEAR(LookX(), 0.5f, 1e-5f);
    EXPECT_NEAR(LookY(), 0.f, 1e-5f);
    // No move arrives in this frame. The value belongs to one frame's movement, so it has to drop
    // to 0 although the finger is still down.
    w.Step();
    EXPECT_FLOAT_EQ(LookX(), 0.f) << "a resting finger stops the look";
    // 384 pixels down are also divided by the width: -384 / 1920 = -0.2. Dividing by the height
    // would make the look faster vertically than horizontally.
    events().PointerMove(3, {1060, 116});
    w.Step();
    EXPECT_NEAR(LookY(), -0.2f, 1e-5f);
    events().PointerUp(3, {1060, 116});
    w.Step();
    EXPECT_FLOAT_EQ(LookY(), 0.f);
}

TEST_F(TouchPadTest, SwipeStyleGivesTheUnitDirectionAndRelativeTheOffsetFromThePress) {
    Game::TouchPad* pad = MakePad({800, 600}, Game::TouchPad::ControlStyle::Swipe);
    pad->Sensitivity = 2.f;
    events().PointerDown(0, {100, 100});
    w.Step();
    // The step (30, 40) is 50 long, so its direction is (0.6, 0.8), and the sensitivity of 2
    // doubles that to (1.2, 1.6).
    events().PointerMove(0, {130, 140});
    w.Step();
    EXPECT_NEAR(LookX(), 1.2f, 1e-5f);
    EXPECT_NEAR(LookY(), 1.6f, 1e-5f);
    events().PointerUp(0, {130, 140});
    w.Step();

    // Changed between two presses, so no finger carries its starting point from one style into the
    // other.
    pad->ControlType = Game::TouchPad::ControlStyle::Relative;
    pad->Sensitivity = 1.f;
    events().PointerDown(0, {100, 100});
    w.Step();
    // The finger is 60 units above the press and reads 1. The second frame brings no movement, and
    // the value must stay, where the look style would fall back to 0.
    events().PointerMove(0, {100, 160});
    w.Step();
    w.Step();
    EXPECT_NEAR(LookY(), 1.f, 1e-5f) << "a held offset keeps its value";
}

TEST(JoyPadClamp, DeadZoneThenLinearToTheFullRange) {
    struct Case {
        float s, max, limit, expected;
    };
    // The limit is a share of the maximum: 0.2 of 100 makes a dead zone of 20, its edge included.
    // Past it the rest is stretched over the full range, so 60 gives (60 - 20) / 80 * 100 = 50. A
    // limit of 1, a maximum of 0 and a negative limit all give 0, which also avoids dividing by an
    // empty range.
    const Case cases[] = {
        {10, 100, 0.2f, 0},   {20, 100, 0.2f, 0},   {60, 100, 0.2f, 50}, {-100, 100, 0.2f, -100},
        {150, 100, 0.2f, 100}, {0, 100, 0.2f, 0},   {50, 100, 0.f, 50},  {50, 100, 1.f, 0},
        {50, 0, 0.2f, 0},     {50, 100, -0.1f, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Game::JoyPad::ClampTwoSided(c.s, c.max, c.limit), c.expected, 1e-4f)
            << c.s << " " << c.max << " " << c.limit;
}

// While the finger moves, the pad gives the swipe's direction; in a frame without movement the
// stick's offset takes over on the same two axes.
TEST_F(ControlsFixture, JoyPadRestingFingerDrivesTheStickMovingFingerThePad) {
    // The aim area hangs from the screen's bottom-right corner, as the joypad's base clamp expects.
    Engine::RectTransform* area = Box("Aim", {0, 0}, {800, 600});
    area->anchorMin = area->anchorMax = area->pivot = {1, 0};
    area->gameObject().AddComponent<Engine::Image>();
    Engine::SceneObject* o = &area->gameObject();
    o->SetActive(false);
    Engine::RectTransform* base = Box("Base", {0, 0}, {200, 200}, o);
    Engine::RectTransform* thumb = Box("Thumb", {0, 0}, {80, 80}, o);
    auto* pad = o->AddComponent<Game::JoyPad>();
    pad->Thumb = thumb;
    pad->Base = base;
    // Over the stick's range of 100 units this makes a dead zone of 20, used in the resting values
    // below.
    pad->JoySensitivityLimit = 0.2f;
    o->SetActive(true);
    w.Step();

    events().PointerDown(0, {500, 300});
    w.Step();
    EXPECT_TRUE(pad->isDragging());
    // The step (30, 40) is 50 long, which gives the direction (0.6, 0.8). The dead zone plays no
    // part in this.
    events().PointerMove(0, {530, 340});
    w.Step();
    // Moving: the swipe direction of the last frame.
    EXPECT_NEAR(axes().GetAxis("Horizontal"), 0.6f, 1e-4f);
    EXPECT_NEAR(axes().GetAxis("Vertical"), 0.8f, 1e-4f);
    // A frame without a move. Both axes pass the dead zone separately: (30 - 20) / 80 = 0.125 and
    // (40 - 20) / 80 = 0.25.
    w.Step();
    // Resting: the stick offset (30, 40) past the dead zone of 20 units.
    EXPECT_NEAR(axes().GetAxis("Horizontal"), 0.125f, 1e-4f);
    EXPECT_NEAR(axes().GetAxis("Vertical"), 0.25f, 1e-4f);
    events().PointerUp(0, {530, 340});
    w.Step();
    EXPECT_FALSE(pad->isDragging());
    EXPECT_FLOAT_EQ(axes().GetAxis("Horizontal"), 0.f);
    EXPECT_EQ(thumb->anchoredPosition, Engine::Vector2(0.f));
    pad->SetEnabled(false);
    EXPECT_FALSE(axes().HasAxis("Horizontal"));
}

TEST_F(ControlsFixture, InputButtonClicksItsButtonWhenTheVirtualButtonGoesDown) {
    Engine::Image* img = ImageBox("JumpButton", {0, 0}, {100, 100});
    auto* button = img->gameObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto* inputButton = img->gameObject().AddComponent<Game::InputButton>();
    inputButton->InputButtonName = "Jump";

    // OnFrame is called by hand and not through the world's step, so the test decides when a frame
    // begins and the button's "down" state ends.
    inputButton->OnFrame();
    EXPECT_EQ(clicks, 0);
    axes().Press("Jump");
    inputButton->OnFrame();
    EXPECT_EQ(clicks, 1);
    // Begins a new frame: the virtual button is still held but no longer counts as having just
    // gone down.
    axes().BeginFrame();
    inputButton->OnFrame();
    EXPECT_EQ(clicks, 1) << "held is not down";
    button->interactable = false;
    // Released and pressed again across a new frame, so there is a fresh press to react to and the
    // missing click can be due to nothing but the disabled button.
    axes().Release("Jump");
    axes().BeginFrame();
    axes().Press("Jump");
    inputButton->OnFrame();
    EXPECT_EQ(clicks, 1) << "a disabled button does not click";
}

TEST_F(ControlsFixture, OnScreenButtonHoldsItsVirtualButtonWhileTheFingerIsDown) {
    Engine::Image* img = ImageBox("Sprint", {0, 0}, {100, 100});
    auto* handler = img->gameObject().AddComponent<Game::ButtonHandler>();
    handler->Name = "Sprint";
    events().PointerDown(1, At(0, 0));
    w.Step();
    EXPECT_TRUE(axes().GetButton("Sprint"));
    EXPECT_TRUE(axes().GetButtonDown("Sprint"));
    events().PointerUp(1, At(0, 0));
    w.Step();
    EXPECT_FALSE(axes().GetButton("Sprint"));

    // Hidden while held: it lets go.
    events().PointerDown(1, At(0, 0));
    w.Step();
    // Neither a PointerUp nor a frame follows. Hiding the object must release the virtual button
    // by itself, or the hero would go on sprinting.
    img->gameObject().SetActive(false);
    EXPECT_FALSE(axes().GetButton("Sprint"));
}

TEST_F(ControlsFixture, PedalButtonsSetTheManagersAxisThroughPressAndReleaseEvents) {
    Engine::SceneObject* managerObject = w.Create("Pedals");
    // Registers the axis as soon as it is added, before any pedal has been pressed.
    auto* pedals = managerObject->AddComponent<ControlButtonManager>();
    EXPECT_TRUE(axes().HasAxis("Vertical"));
    Engine::Image* gas = ImageBox("Gas", {0, 0}, {100, 100});
    // Both events name the target object, the method as text and its argument, so SetAxis is found
    // by name and renaming it would break the pedals.
    gas->gameObject().AddComponent<ButtonOnDown>()->OnDownEvents.push_back(
        {managerObject, "SetAxis", Engine::Json(1.0)});
    gas->gameObject().AddComponent<ButtonOnUp>()->OnUpEvents.push_back({managerObject, "SetAxis", Engine::Json(0.0)});
    events().PointerDown(0, At(0, 0));
    w.Step();
    EXPECT_FLOAT_EQ(axes().GetAxis("Vertical"), 1.f);
    events().PointerUp(0, At(0, 0));
    w.Step();
    EXPECT_FLOAT_EQ(axes().GetAxis("Vertical"), 0.f);
    pedals->SetEnabled(false);
    EXPECT_FALSE(axes().HasAxis("Vertical"));
}

// The look pad and the aim pad cover the same area. The switcher hands the finger over to the aim
// pad on the press and gives the area back to the look pad on release.
TEST_F(ControlsFixture, LookSwitcherAimsAndFiresWhileTheFingerIsDown) {
    Engine::RectTransform* area = Box("LookArea", {0, 0}, {800, 600});
    area->anchorMin = area->anchorMax = area->pivot = {1, 0};
    Engine::SceneObject* root = &area->gameObject();
    root->SetActive(false);
    auto* look = ImageBox("LookPad", {0, 0}, {800, 600}, root)->gameObject().AddComponent<Game::TouchPad>();
    Engine::SceneObject* aim = &ImageBox("Aim", {0, 0}, {800, 600}, root)->gameObject();
    auto* pad = aim->AddComponent<Game::JoyPad>();
    pad->Thumb = Box("Thumb", {0, 0}, {80, 80}, aim);
    pad->Base = Box("Base", {0, 0}, {200, 200}, aim);
    // At rest the look pad is the active one, so the aim pad starts disabled.
    pad->SetEnabled(false);
    aim->AddComponent<Game::ButtonHandler>();
    auto* switcher = aim->AddComponent<Game::LookControlsSwitcher>();
    root->SetActive(true);
    w.Step();
    EXPECT_EQ(switcher->TouchPad.get(), look) << "found among its parent's children";

    events().PointerDown(0, {500, 300});
    w.Step();
    EXPECT_FALSE(look->enabled());
    EXPECT_TRUE(pad->enabled());
    // The pad was enabled in the middle of this press. The switcher has to pass the press on, or
    // the pad would be on but not dragging.
    EXPECT_TRUE(pad->isDragging());
    EXPECT_TRUE(axes().GetButton("Aim"));
    EXPECT_TRUE(axes().GetButton("Fire"));
    events().PointerUp(0, {500, 300});
    w.Step();
    EXPECT_TRUE(look->enabled());
    EXPECT_FALSE(pad->enabled());
    EXPECT_FALSE(axes().GetButton("Aim"));
    EXPECT_FALSE(axes().GetButton("Fire"));
}

TEST_F(ControlsFixture, LookSwitcherWithoutItsPartsNamesEachAndTurnsOff) {
    auto* switcher = w.Create("Lonely")->AddComponent<Game::LookControlsSwitcher>();
    // The missing parts are reported one by one, not just the first, and the switcher then
    // disables itself.
    for (const char* line : {"Can't find `TouchPad`", "Can't find `JoyPad`", "Can't find `ButtonHandler`"})
        EXPECT_TRUE(w.log.Contains(line, Engine::LogLevel::Error)) << line;
    EXPECT_FALSE(switcher->enabled());
}

// A wheel of radius 100 at the canvas centre; the finger goes round its rim in 10 degree steps.
class WheelTest : public ControlsFixture {
protected:
    // The constructor already puts finger 0 down at 0 degrees, so the tests begin with the wheel
    // held and go straight to turning it.
    WheelTest() {
        Engine::Image* area = ImageBox("WheelArea", {0, 0}, {400, 400});
        wheel = area->gameObject().AddComponent<Game::Wheel>();
        wheel->WheelImage = Box("Wheel", {0, 0}, {200, 200}, &area->gameObject());
        w.Step();
        events().PointerDown(0, Rim(0));
    }
    // Degrees run counter-clockwise from the right-hand side: 0 is (100, 0) and 90 is (0, 100)
    // from the centre. The radius is half the wheel image's width.
    static Engine::Vector2 Rim(float degrees) {
        const float r = degrees * Engine::Math::Deg2Rad;
        return At(100.f * std::cos(r), 100.f * std::sin(r));
    }
    void TurnTo(float fromDegrees, float toDegrees) {
        // The small margin keeps rounding in the running sum from dropping the last step. The
        // moves all arrive before the single frame that follows, so the wheel has to add up the
        // angle move by move; comparing the finger once a frame would miss the turns.
        for (float a = fromDegrees + 10.f; a <= toDegrees + 0.01f; a += 10.f) events().PointerMove(0, Rim(a));
        w.Step();
    }
    Game::Wheel* wheel = nullptr;
};

TEST_F(WheelTest, CounterClockwiseTurnAddsTheAngleSkippingTheArctangentWrap) {
    TurnTo(0, 180);
    // 180 degrees less the one step lost at the crossing of the vertical.
    EXPECT_NEAR(wheel->currentAngle(), 170.f, 0.5f);
    // The axis is the angle over the wheel's limit of 540 degrees.
    EXPECT_NEAR(axes().GetAxis("Horizontal"), 170.f / 540.f, 1e-3f);
    events().PointerUp(0, Rim(180));
    // The return runs in the physics step. One such step may take back more than nothing but less
    // than about 10 degrees, so the wheel eases home and doesn't snap.
    w.StepPhysics(1);
    EXPECT_LT(wheel->currentAngle(), 170.f) << "springs back once released";
    EXPECT_GT(wheel->currentAngle(), 160.f);
}

TEST_F(WheelTest, FourTurnsStopAtTheLimit) {
    // 144 steps of 10 degrees go far past the limit, even with those lost at the vertical. The
    // angle must hold at 540 for the rest of the turning and not wrap round or run on.
    TurnTo(0, 1440);
    EXPECT_FLOAT_EQ(wheel->currentAngle(), 540.f);
    EXPECT_FLOAT_EQ(axes().GetAxis("Horizontal"), 1.f);
}

} // namespace
} // namespace ControlsTest
