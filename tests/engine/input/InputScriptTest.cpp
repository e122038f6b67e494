/*
 * Tests scripts of timed input events that are played into an InputState in place of real devices.
 * Advance applies the events due by a given time, and Rewind lets go of what the script holds.
 * Axis and button events set the named inputs directly, while key, mouse and touch events enter as
 * raw state, so keys still pass through the bindings. A frame has to begin before the script
 * advances, because edges, movement and wheel turns last for one frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

TEST(InputScript, EventsApplyWhenGameTimePassesThem) {
    InputSystem input;
    input.LoadBindings();
    input.LoadScript("input/scripts/walk-and-jump.json");
    struct Seen {
        float vertical, horizontal;
        bool jump, jumpDown;
    };
    std::vector<Seen> seen;
    const double dt = 0.1;
    for (int f = 0; f <= 35; ++f) {
        input.BeginFrame();
        // Frame f runs at f * 0.1 s, so seen[5] is t 0.5. Multiplying instead of adding dt up
        // keeps rounding errors from growing over the 36 frames.
        input.Update(f * dt);
        seen.push_back({Input::GetAxis("Vertical"), Input::GetAxis("Horizontal"), Input::GetButton("Jump"),
                        Input::GetButtonDown("Jump")});
    }
    EXPECT_EQ(seen[4].vertical, 0.f);
    EXPECT_EQ(seen[5].vertical, 1.f) << "t 0.5";
    EXPECT_FALSE(seen[9].jump);
    EXPECT_TRUE(seen[10].jumpDown);
    EXPECT_FALSE(seen[11].jump) << "released at t 1.1";
    // The jump is held from t 1.0 to 1.1, and its press must show in a single frame, however long
    // the run is.
    int downs = 0;
    for (const Seen& s : seen)
        downs += s.jumpDown;
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(seen[20].vertical, 0.f);
    EXPECT_EQ(seen[20].horizontal, 1.f) << "the key d goes through the desktop bindings";
    EXPECT_EQ(seen[30].horizontal, 0.f);
    EXPECT_TRUE(input.scriptFinished());
}

// The events stand in the order 2, 1, 1.5. At 0.9 none is due; the jump to 5.0 passes all three,
// and each takes effect in that one call.
TEST(InputScript, EventsOutOfOrderAreSortedAndALongFrameAppliesAllDue) {
    auto script = InputScript::FromJson(Json::parse(R"([{"t": 2, "button": "Fly", "down": true},
        {"t": 1, "axis": "Lean", "value": -0.5}, {"t": 1.5, "key": "w", "down": true}])"),
                                        "test.json");
    InputState state;
    script.Advance(0.9, state);
    EXPECT_EQ(state.virtualInput().GetAxis("Lean"), 0.f);
    script.Advance(5.0, state);
    EXPECT_FLOAT_EQ(state.virtualInput().GetAxis("Lean"), -0.5f);
    EXPECT_TRUE(state.GetKey(KeyCode::W));
    EXPECT_TRUE(state.virtualInput().GetButtonDown("Fly"));
    script.Rewind(state);
    EXPECT_FALSE(state.virtualInput().GetButton("Fly")) << "rewinding lets go of what the script held";
}

// Each case holds one bad event, sometimes beside a good one. The bad one is logged by its index,
// counted from 0, and the rest stay.
TEST(InputScript, BadEventsAreNamedWithTheirLineAndLeftOutTheRestKept) {
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"([{"t": 0, "axis": "V", "value": 1}, {"axis": "V", "value": 1}])", "event 1: \"t\""},
        {R"([{"t": -1, "button": "Jump", "down": true}])", "event 0: \"t\""},
        {R"([{"t": 0, "button": "Jump"}])", "event 0: \"down\""},
        {R"([{"t": 0, "key": "ww", "down": true}])", "event 0: unknown key \"ww\""},
        {R"([{"t": 0, "axis": "V"}])", "event 0: \"value\""},
        {R"([{"t": 0}, {"t": 1, "axis": "V", "value": 0}])", "event 0: needs one of"},
        {R"([{"t": 0, "key": "w", "down": true, "dwon": false}])", "event 0: unknown field \"dwon\""},
        {R"([{"t": 0, "key": "w", "down": true, "button": "Jump"}])",
         "event 0: an event is of one kind; this one has \"button\" and \"key\""},
        {R"([{"t": 0, "mouseButton": 0, "down": true, "at": [1, "a"]}])", "event 0: \"at\" must be [x, y]"},
        {R"([{"t": 0, "mouseMove": [1e12, 0]}])", "event 0: \"mouseMove\" must be [x, y]"},
        {R"([{"t": 0, "touch": 0, "phase": "press", "at": [0, 0]}])", "event 0: \"phase\""},
        {R"([{"t": 0, "touch": -2, "phase": "down", "at": [0, 0]}])", "event 0: \"touch\""},
        {R"([{"t": 0, "touch": 1, "phase": "down"}])", "event 0: \"at\""},
        // Numbers beyond their range were once an infinity or a wrapped value (button 2^32 read as 0).
        {R"([{"t": 0, "axis": "V", "value": -1e39}, {"t": 1, "axis": "V", "value": 0}])", "event 0: \"value\""},
        {R"([{"t": 0, "mouseButton": 4294967296, "down": true}, {"t": 1, "axis": "V", "value": 0}])",
         "event 0: \"mouseButton\" must be 0 to 4"},
        {R"([{"t": 0, "mouseWheel": "up"}])", "event 0: \"mouseWheel\" must be a number"},
        {R"([{"t": 0, "mouseWheel": 1e10}, {"t": 1, "mouseWheel": 1}])", "event 0: \"mouseWheel\" must be a number"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        InputScript script = InputScript::FromJson(Json::parse(c.json), "input/scripts/bad.json");
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.json;
        EXPECT_TRUE(log.Contains("input/scripts/bad.json", LogLevel::Error)) << c.json;
        EXPECT_TRUE(log.Contains(c.mentions, LogLevel::Error)) << c.json;
        // One event fewer than the JSON has: a list of two leaves one, a list of one leaves an
        // empty script, which is no error.
        EXPECT_EQ(script.events().size(), Json::parse(c.json).size() - 1)
            << "the others are kept: " << c.json;
    }
    // An object at the top is no list of events, so there is nothing to keep and the call throws.
    EXPECT_THROW(InputScript::FromJson(Json::parse(R"({"t": 0})"), "bad.json"), AssetError);
}

// Names are checked against the bindings passed as the last argument. The tests that pass none can
// use made-up axis names such as "V" without an error.
TEST(InputScript, NamesTheBindingsDoNotHaveAreReportedWithTheirLine) {
    InputSystem input;
    input.LoadBindings();
    LogCapture log;
    const InputScript script = InputScript::Parse(R"([
  {"t": 0, "axis": "Vertical", "value": 1},
  {"t": 0, "axis": "Vertcal", "value": 1},
  {"t": 1, "button": "Jmup", "down": true},
  {"t": 1, "button": "Horizontal", "down": true},
  {"t": 2, "button": "Jump", "down": true}
])",
                                                  "input/scripts/names.json", &input.bindings());
    EXPECT_TRUE(
        log.Contains("input/scripts/names.json:3: event 1: unknown axis \"Vertcal\"", LogLevel::Error));
    EXPECT_TRUE(
        log.Contains("input/scripts/names.json:4: event 2: unknown button \"Jmup\"", LogLevel::Error));
    EXPECT_TRUE(
        log.Contains("input/scripts/names.json:5: event 3: unknown button \"Horizontal\"", LogLevel::Error))
        << "an axis is not a button";
    ASSERT_EQ(script.events().size(), 2u);
    // The second event kept is the fifth in the text and still carries its own line, counted from
    // 1 at the opening bracket.
    EXPECT_EQ(script.events()[1].line, 6);
}

// Positions in a script count down from the top of the window, while the state counts up from the
// bottom. With a height of 720, a y of 120 becomes 600.
TEST(InputScript, MouseAndTouchesEnterAsTheWindowsEventsDo) {
    InputState state;
    state.SetScreenSize(1280, 720);
    // Sets a known start, so that the first move gives a delta of (100, 600 - 720) = (100, -120).
    state.SetMousePosition({0, 720}); // the window's top-left corner
    auto script = InputScript::FromJson(Json::parse(R"([
        {"t": 0, "mouseMove": [100, 120]},
        {"t": 1, "mouseButton": 0, "down": true, "at": [640, 560]},
        {"t": 1, "mouseButton": 0, "down": false},
        {"t": 2, "mouseButton": 1, "down": true},
        {"t": 3, "touch": 4, "phase": "down", "at": [320, 180]},
        {"t": 3.5, "touch": 4, "phase": "move", "at": [330, 180]},
        {"t": 4, "touch": 4, "phase": "up", "at": [330, 180]}])"),
                                        "test.json");
    using K = PointerChange::Kind;
    const auto frame = [&](double t) {
        state.BeginFrame();
        script.Advance(t, state);
    };
    frame(0);
    EXPECT_EQ(state.mousePosition(), Vector2(100, 600)) << "window coordinates count from the top";
    EXPECT_EQ(state.mouseDelta(), Vector2(100, -120)) << "from where the mouse was";
    // The press and the release share t 1 and so land in one frame. The press first moves the
    // pointer to (640, 720 - 560) = (640, 160), a delta of (540, -440) from (100, 600). The
    // release gives no position and happens where the pointer is.
    frame(1);
    ASSERT_EQ(state.pointerChanges().size(), 3u) << "moved to the button, down and up: a click";
    EXPECT_EQ(state.pointerChanges()[0].kind, K::Move);
    EXPECT_EQ(state.pointerChanges()[1].kind, K::Down);
    EXPECT_EQ(state.pointerChanges()[2].kind, K::Up);
    EXPECT_EQ(state.pointerChanges()[2].position, Vector2(640, 160));
    EXPECT_EQ(state.mouseDelta(), Vector2(540, -440));
    frame(2);
    EXPECT_TRUE(state.GetMouseButtonDown(1)) << "the right button, in the game's numbering";
    EXPECT_TRUE(state.pointerChanges().empty()) << "only the left button points";
    EXPECT_FALSE(state.touchInUse());
    frame(3);
    ASSERT_EQ(state.touchCount(), 1);
    // GetTouch takes a place in the list of touches, not the script's finger number 4.
    EXPECT_EQ(state.GetTouch(0).position, Vector2(320, 540));
    EXPECT_TRUE(state.touchInUse());
    frame(3.5);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    frame(4);
    // A lifted finger stays in the list for this frame, so that the game can see it end.
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(script.finished());
}

TEST(InputScript, RewindingLetsGoOfKeysButtonsAndFingers) {
    InputState state;
    auto script = InputScript::FromJson(Json::parse(R"([
        {"t": 0, "key": "w", "down": true},
        {"t": 0, "mouseButton": 1, "down": true},
        {"t": 0, "touch": 0, "phase": "down", "at": [10, 10]}])"),
                                        "test.json");
    // An event is due when its time is equal to the given one, so all three apply at 0.
    script.Advance(0, state);
    ASSERT_TRUE(state.GetKey(KeyCode::W));
    ASSERT_TRUE(state.GetMouseButton(1));
    ASSERT_EQ(state.touchCount(), 1);
    // Begins a new frame, so that the finger goes down in one frame and is lifted by Rewind in the
    // next.
    state.BeginFrame();
    script.Rewind(state);
    EXPECT_FALSE(state.GetKey(KeyCode::W));
    EXPECT_FALSE(state.GetMouseButton(1));
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(InputScript, TheWheelTurnsForOneFrameAsTheWindowsWheelDoes) {
    InputState state;
    state.SetScreenSize(1280, 720);
    auto script = InputScript::FromJson(Json::parse(R"([
        {"t": 1, "mouseWheel": 1},
        {"t": 2, "mouseWheel": -2}])"),
                                        "test.json");
    const auto frame = [&](double t) {
        state.BeginFrame();
        script.Advance(t, state);
    };
    frame(0);
    EXPECT_EQ(state.mouseScrollDelta(), Vector2(0.f));
    frame(1);
    EXPECT_EQ(state.mouseScrollDelta(), Vector2(0, 1)) << "positive away from the player";
    // No event falls between 1 and 1.5, so it is BeginFrame that brings the wheel back to 0.
    frame(1.5);
    EXPECT_EQ(state.mouseScrollDelta(), Vector2(0.f)) << "a notch is one frame's movement";
    frame(2);
    // The turn is the event's own -2, not a sum with the earlier notch.
    EXPECT_EQ(state.mouseScrollDelta(), Vector2(0, -2));
}

} // namespace
} // namespace Engine
