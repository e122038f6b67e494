// The vehicle panels of the authored controls template: each vehicle kind opens its own panel, and each
// panel's sticks and buttons move the same virtual axes and buttons as the desktop keys and the gamepad.
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "tests/ui/controls/ControlsTemplateFixture.h"
#include "ui/controls/Controls.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/panels/RideControlPanel.h"
#include "ui/controls/panels/TankControlPanel.h"
#include "vehicles/air/AircraftControlPanel.h"
#include "vehicles/air/HelicopterControlPanel.h"
#include "vehicles/mech/MechControlPanel.h"

namespace ControlsTest {
namespace {

using Game::ControlsType;
using Game::VehicleType;

// Drives the template through device input instead of calling widgets directly. The helpers let a
// frame pass after each change, and the finger helpers share one touch id, so a Finger must be
// followed by its Lift before the next one.
class VehiclePanelsTest : public ControlsTemplateTest {
protected:
    static std::string PanelPath(const std::string& panel) { return "Canvas/Game/Controls/" + panel; }
    // Kinds without a panel leave the current one open, so a caller can't assume that a switch
    // took place.
    void Open(VehicleType kind) {
        Game::Controls::SetControlsByVehicle(kind);
        w.Step();
    }
    // A finger down at a point given from the bottom-left corner, dragged by (dx, dy).
    void Finger(Engine::Vector2 at, Engine::Vector2 drag) {
        // Press and drag get a frame each, so a stick sees the press as its starting point before
        // it sees movement. With a zero drag no move is sent and the finger just rests, which is
        // what the button cases want.
        Next([at](Engine::InputState& s) { s.TouchDown(7, at); });
        w.Step();
        if (drag.x != 0.f || drag.y != 0.f) {
            Next([at, drag](Engine::InputState& s) { s.TouchMove(7, at + drag); });
            w.Step();
        }
    }
    // Takes the point where the finger ended, so after a drag callers pass the start plus the
    // drag.
    void Lift(Engine::Vector2 at) {
        Next([at](Engine::InputState& s) { s.TouchUp(7, at); });
        w.Step();
    }
    // What the name reads: an axis's value, or 1 for a held button.
    float Read(const std::string& name, bool button) {
        // Turning a held button into 1 lets one table compare axes and buttons with the same
        // expected value.
        return button ? (axes().GetButton(name) ? 1.f : 0.f) : axes().GetAxis(name);
    }
};

TEST_F(VehiclePanelsTest, EachVehicleKindOpensItsOwnPanelAndHidesTheOneBefore) {
    struct Case {
        VehicleType vehicle;
        ControlsType panel;
        const char* path;
    };
    // The mech has to stay last: the boat check after the loop expects its panel to be the one
    // still open.
    const Case cases[] = {
        {VehicleType::Car, ControlsType::Car, "Car"},
        {VehicleType::Motorbike, ControlsType::Moto, "Moto"},
        {VehicleType::Bicycle, ControlsType::Bike, "Bike"},
        {VehicleType::Tank, ControlsType::Tank, "Tank"},
        {VehicleType::Copter, ControlsType::Copter, "Copter"},
        {VehicleType::Aircraft, ControlsType::Aircraft, "Aircraft"},
        {VehicleType::Mech, ControlsType::Mech, "Mech"},
    };
    Game::ControlsPanelManager* manager = Game::ControlsPanelManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The template starts on the character panel, which is therefore the one the first case must
    // hide.
    std::string before = "Character";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Open(c.vehicle);
        // Asserted because the next line dereferences it.
        ASSERT_NE(manager->ActivePanel(), nullptr);
        EXPECT_EQ(manager->ActivePanel()->GetPanelType(), c.panel);
        EXPECT_TRUE(At(PanelPath(c.path))->activeInHierarchy());
        EXPECT_FALSE(At(PanelPath(before))->activeInHierarchy());
        // The player set-up shows or hides these by name on every vehicle panel.
        EXPECT_NE(At(PanelPath(c.path) + "/GetOutButton"), nullptr);
        EXPECT_NE(At(PanelPath(c.path) + "/Transformation"), nullptr);
        before = c.path;
    }
    // A boat maps to no panel, so the call must leave the mech panel active and not close it.
    Open(VehicleType::Boat);
    EXPECT_EQ(manager->ActivePanel()->GetPanelType(), ControlsType::Mech) << "a boat has no panel";
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Exception), 0);
}

// A panel records itself when it first shows, which the vehicle's own set-up does before its guns look.
TEST_F(VehiclePanelsTest, TheGunControllersFindTheReloadGaugesOfTheTemplate) {
    // Opening each kind once is enough. The tank, copter and mech panels are hidden again by the
    // time they are looked up, so a record has to outlast hiding.
    for (VehicleType kind : {VehicleType::Tank, VehicleType::Copter, VehicleType::Mech, VehicleType::Aircraft})
        Open(kind);
    // Instance throws when no panel is recorded, while Registered returns null. That is why the
    // panels below are asserted before use and this one is not.
    Game::TankControlPanel& tank = Game::TankControlPanel::Instance();
    EXPECT_EQ(&tank.gameObject(), At(PanelPath("Tank")));
    EXPECT_EQ(&tank.ReloadIndicator->gameObject(), At(PanelPath("Tank/Reload/Gauge")));
    ASSERT_NE(Game::Vehicle::HelicopterControlPanel::Registered(), nullptr);
    EXPECT_EQ(&Game::Vehicle::HelicopterControlPanel::Registered()->ReloadIndicator->gameObject(),
              At(PanelPath("Copter/Reload/Gauge")));
    ASSERT_NE(Game::Mech::MechControlPanel::Registered(), nullptr);
    EXPECT_EQ(&Game::Mech::MechControlPanel::Registered()->ReloadIndicator->gameObject(),
              At(PanelPath("Mech/Reload/Gauge")));
    ASSERT_NE(Game::Vehicle::AircraftControlPanel::Registered(), nullptr);
    EXPECT_EQ(&Game::Vehicle::AircraftControlPanel::Registered()->AircraftSpeedSlider->gameObject(),
              At(PanelPath("Aircraft/Throttle")));
}

// Each case: the key (or gamepad button) that works the input on a desktop, then a finger on the panel's
// own widget, and both must move the same name the same way.
TEST_F(VehiclePanelsTest, TheSticksAndButtonsOfEachPanelFeedWhatTheKeysFeed) {
    // A case names a virtual axis or button, the device input that works it, and the finger's
    // start, drag and expected reading. The sign of touchValue is also the direction the key must
    // push.
    struct Case {
        const char* what;
        VehicleType vehicle;
        const char* name;
        bool button;
        // Called with true to press and with false to release, so a case can stand for a key, a
        // mouse button or a gamepad button.
        std::function<void(Engine::InputState&, bool)> key;
        Engine::Vector2 at, drag;
        float touchValue;
    };
    // The key name is dereferenced unchecked, so it must be one KeyCodeFromName knows. The lambda
    // keeps just the pointer, which works because the callers pass string literals.
    const auto key = [](const char* k) {
        return [k](Engine::InputState& s, bool on) { s.SetKey(*Engine::KeyCodeFromName(k), on); };
    };
    // Drags of 60 units are expected to read 0.6, so the sticks have a range of 100 units. Cases
    // with a zero drag press a button and read 1.
    const Case cases[] = {
        {"copter pitch", VehicleType::Copter, "Vertical", false, key("w"), {220, 200}, {0, 60}, 0.6f},
        {"copter lift", VehicleType::Copter, "Vertical_Heli", false, key("space"), {950, 220}, {0, 60}, 0.6f},
        {"copter sink", VehicleType::Copter, "Vertical_Heli", false,
         [](Engine::InputState& s, bool on) { s.SetKey(*Engine::KeyCodeFromName("c"), on); }, {950, 220}, {0, -60},
         -0.6f},
        {"copter minigun", VehicleType::Copter, "Fire", true,
         [](Engine::InputState& s, bool on) { s.SetMouseButton(0, on); }, {1150, 250}, {0, 0}, 1.f},
        {"copter rockets", VehicleType::Copter, "Fire2", true, key("g"), {1150, 120}, {0, 0}, 1.f},
        {"plane lift", VehicleType::Aircraft, "Vertical_Heli", false, key("space"), {950, 220}, {0, 60}, 0.6f},
        {"plane minigun", VehicleType::Aircraft, "Fire", true,
         [](Engine::InputState& s, bool on) { s.SetMouseButton(0, on); }, {1130, 250}, {0, 0}, 1.f},
        {"plane rockets", VehicleType::Aircraft, "Fire2", true, key("g"), {1130, 120}, {0, 0}, 1.f},
        {"mech walk", VehicleType::Mech, "Vertical", false, key("w"), {220, 200}, {0, 60}, 0.6f},
        {"mech guns", VehicleType::Mech, "Fire", true,
         [](Engine::InputState& s, bool on) { s.SetMouseButton(0, on); }, {1150, 250}, {0, 0}, 1.f},
        {"mech launcher", VehicleType::Mech, "Fire2", true, key("g"), {1150, 120}, {0, 0}, 1.f},
        {"mech turn left", VehicleType::Mech, "TurnLeft", true, key("1"), {880, 130}, {0, 0}, 1.f},
        {"mech turn right", VehicleType::Mech, "TurnRight", true, key("3"), {1010, 130}, {0, 0}, 1.f},
        {"moto lean", VehicleType::Motorbike, "Lean", false, key("x"), {950, 220}, {0, 60}, 0.6f},
        {"moto lean, gamepad", VehicleType::Motorbike, "Lean", false,
         [](Engine::InputState& s, bool on) { s.SetGamepadButton(Engine::GamepadButton::LeftShoulder, on); },
         {950, 220}, {0, -60}, -0.6f},
        {"tank fire", VehicleType::Tank, "Fire", true,
         [](Engine::InputState& s, bool on) { s.SetMouseButton(0, on); }, {1150, 250}, {0, 0}, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.vehicle);
        // The turn buttons have to be enabled before a finger can press them. The panel is
        // recorded by now because Open has just shown it; the other mech cases simply run with the
        // buttons enabled too.
        if (c.vehicle == VehicleType::Mech) Game::Mech::MechControlPanel::Registered()->EnableToSideRotationButtons();
        w.Step();
        Next([&](Engine::InputState& s) { c.key(s, true); });
        w.Step();
        const float keyValue = Read(c.name, c.button);
        EXPECT_NE(keyValue, 0.f) << "the key";
        // A positive product means equal signs: for the copter's sink a negative key value times
        // -0.6 is above 0. The sizes aren't compared, since a key and a partly pushed stick
        // needn't give the same value.
        EXPECT_GT(keyValue * c.touchValue, 0.f) << "the key and the finger push the same way";
        Next([&](Engine::InputState& s) { c.key(s, false); });
        w.Step();
        // The key must be fully gone before the finger goes down, or the next reading could come
        // from the key.
        EXPECT_FLOAT_EQ(Read(c.name, c.button), 0.f);

        Finger(c.at, c.drag);
        EXPECT_NEAR(Read(c.name, c.button), c.touchValue, 1e-3f) << "the finger";
        Lift(c.at + c.drag);
        EXPECT_FLOAT_EQ(Read(c.name, c.button), 0.f) << "lifted";
        // Back to the desktop for the next case's key.
        Next([](Engine::InputState& s) { s.SetKey(Engine::KeyCode::W, true); });
        w.Step();
        // W also drives the Vertical axis, so leaving it held would spoil the copter and mech
        // cases that read that axis.
        Next([](Engine::InputState& s) { s.SetKey(Engine::KeyCode::W, false); });
        w.Step();
    }
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error) + w.log.Count(Engine::LogLevel::Warning), 0);
}

// Covers two situations: a panel closed while a finger still holds its stick, and a finger put
// down where a closed panel's stick used to be.
TEST_F(VehiclePanelsTest, AClosedPanelFeedsNothingAndItsStickLetsGo) {
    Open(VehicleType::Copter);
    Finger({950, 220}, {0, 60});
    ASSERT_NEAR(axes().GetAxis("Vertical_Heli"), 0.6f, 1e-3f);
    // The finger is still down here. The stick has to give up its axis because its panel closes,
    // without waiting for a lift.
    Open(VehicleType::Car);
    EXPECT_FLOAT_EQ(axes().GetAxis("Vertical_Heli"), 0.f) << "the lift stick went away with its panel";
    // Ends the drag where it stopped, 60 above 220, so that no finger is left over for the second
    // half.
    Lift({950, 280});
    // The motorbike is opened first so that its lean stick has been live once; going back to the
    // character must then silence it.
    Open(VehicleType::Motorbike);
    Game::Controls::SetControlsByType(ControlsType::Character);
    w.Step();
    // The same spot that works the lean stick in the table above, with a new touch id and the same
    // 60 units of drag.
    Next([](Engine::InputState& s) { s.TouchDown(8, {950, 220}); });
    w.Step();
    Next([](Engine::InputState& s) { s.TouchMove(8, {950, 280}); });
    w.Step();
    EXPECT_FLOAT_EQ(axes().GetAxis("Lean"), 0.f) << "on foot nothing leans";
    Next([](Engine::InputState& s) { s.TouchUp(8, {950, 280}); });
    w.Step();
}

// The transformer's button on every panel works the transform key's virtual button; the player set-up
// shows it on the panels of the forms the hero has.
TEST_F(VehiclePanelsTest, TheTransformationButtonsHoldTheTransformButton) {
    struct Case {
        VehicleType vehicle;
        const char* button;
        Engine::Vector2 at;
    };
    // VehicleType::None stands for the hero on foot here. That button sits inside a sub-panel, so
    // it is reached by selecting sub-panel 0 and not through a vehicle.
    const Case cases[] = {
        {VehicleType::Car, "Car/Transformation", {1150, 470}},
        {VehicleType::Copter, "Copter/Transformation", {1030, 470}},
        {VehicleType::Mech, "Mech/Transformation", {1030, 470}},
        {VehicleType::Aircraft, "Aircraft/Transformation", {1010, 470}},
        {VehicleType::None, "Character/OnGroundControls/Transformation", {1150, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.vehicle == VehicleType::None)
            Game::Controls::SetControlsSubPanel(ControlsType::Character, 0);
        else
            Open(c.vehicle);
        Engine::SceneObject* button = At(PanelPath(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->activeSelf()) << "hidden until the set-up shows it";
        // The test takes the set-up's part. Without this the finger would find no button to press.
        button->SetActive(true);
        w.Step();
        EXPECT_EQ(KeyLabel(PanelPath(c.button))->text, "Y");
        Finger(c.at, {0, 0});
        EXPECT_TRUE(axes().GetButton("Transform"));
        Lift(c.at);
        EXPECT_FALSE(axes().GetButton("Transform"));
        // Hidden again, as the template had it, before the next case opens another panel.
        button->SetActive(false);
    }
}

// The get-out button of a ride waits for the getting-in clip, and goes at once when the ride ends.
TEST_F(VehiclePanelsTest, TheGetOutButtonShowsOnceTheGettingInClipHasPlayed) {
    // The wait is in seconds. The first three repeat what the template's panels hold and must
    // change with them; copter and aircraft read the panels' own constants and follow by
    // themselves.
    struct Case {
        VehicleType vehicle;
        const char* panel;
        float wait;
    };
    const Case cases[] = {
        {VehicleType::Motorbike, "Moto", 2.f},
        {VehicleType::Bicycle, "Bike", 1.5f},
        {VehicleType::Tank, "Tank", 3.f},
        {VehicleType::Copter, "Copter", Game::Vehicle::HelicopterControlPanel::GetInAnimationLength},
        {VehicleType::Aircraft, "Aircraft", Game::Vehicle::AircraftControlPanel::GetInAnimationLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Engine::SceneObject* getOut = At(PanelPath(c.panel) + "/GetOutButton");
        ASSERT_NE(getOut, nullptr);
        // The player set-up shows every get-out button before any ride.
        getOut->SetActive(true);
        // The button was switched on just before, so opening the ride has to hide it actively;
        // starting out hidden would not prove that.
        Open(c.vehicle);
        EXPECT_FALSE(getOut->activeSelf()) << "not while getting in";
        // The waits are checked six frames either side of their end. For 2 s at 60 frames a second
        // that is 114 frames here plus the one in Open, so 115 of 120 have passed; the 12 further
        // down make 127.
        w.Step(static_cast<int>(c.wait * 60.f) - 6);
        EXPECT_FALSE(getOut->activeSelf()) << "just before the clip ends";
        w.Step(12);
        EXPECT_TRUE(getOut->activeSelf());
        Game::Controls::SetControlsByType(ControlsType::Character);
        // Checked without stepping a frame, so the button must vanish within the call that closes
        // the panel.
        EXPECT_FALSE(getOut->activeSelf()) << "the ride is over";
        w.Step();
    }
}

// Runs without a fixture, so there is no scene that could hold a panel.
TEST(TankControlPanel, AskedForBeforeItExistsItSaysSo) {
    // The record is shared across the process. A panel left recorded by an earlier test would stop
    // this one here, before it misreads the result.
    ASSERT_EQ(Game::TankControlPanel::Registered(), nullptr);
    try {
        Game::TankControlPanel::Instance();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TankControlPanel is not initialized");
    }
}

} // namespace
} // namespace ControlsTest
