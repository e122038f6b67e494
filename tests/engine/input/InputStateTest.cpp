/*
 * Feeds InputState hand-built SDL events and direct setter calls, with no window or device, and
 * checks what game code reads back. Most tests repeat one cycle: BeginFrame opens a frame, events
 * go in, and the getters are read before the next BeginFrame drops the edges, deltas and pointer
 * changes of that frame while held state lives on. Positions enter in SDL's form, with Y down, and
 * come out in pixels with Y up. The last test reaches an InputState through the static Input
 * facade, whose current pointer outlives a single test and so has to be put back to null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {

// Only the scancode identifies the key; keysym.sym stays 0, so a lookup by SDL keycode would find
// nothing in these tests.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with Y down. The event's own dx
// and dy stay 0, so a touch delta has to come from comparing positions.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// x and y are in window units counted from the top-left corner, as SDL reports them.
SDL_Event MouseButtonEvent(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(KeyCodeNames, NamesMapToKeysWhateverTheCase) {
    // Several names may lead to one key, such as "shift" and "left shift", while an unknown or
    // empty name gives an empty optional.
    struct Case {
        const char* name;
        KeyCode key;
    } cases[] = {{"w", KeyCode::W},
                 {"W", KeyCode::W},
                 {"space", KeyCode::Space},
                 {"left shift", KeyCode::LeftShift},
                 {"shift", KeyCode::LeftShift},
                 {"F12", KeyCode::F12},
                 {"keypad minus", KeyCode::KeypadMinus},
                 {"[-]", KeyCode::KeypadMinus},
                 {"0", KeyCode::Alpha0},
                 {"escape", KeyCode::Escape}};
    for (const Case& c : cases) {
        // This has to be an ASSERT: the next line dereferences the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(KeyCodeFromName(c.name).has_value()) << c.name;
        EXPECT_EQ(*KeyCodeFromName(c.name), c.key) << c.name;
    }
    EXPECT_FALSE(KeyCodeFromName("dd").has_value());
    EXPECT_FALSE(KeyCodeFromName("").has_value());
}

TEST(KeyCodeNames, EveryKeyRoundTripsThroughItsNameAndScancode) {
    // Value 0 is left out. Every value from 1 up to kKeyCodeCount - 1 must have a name that parses
    // back to it, so a key added without a name fails here.
    for (int k = 1; k < kKeyCodeCount; ++k) {
        auto key = static_cast<KeyCode>(k);
        auto back = KeyCodeFromName(KeyCodeName(key));
        ASSERT_TRUE(back.has_value()) << k;
        EXPECT_EQ(*back, key) << KeyCodeName(key);
        // Two keys sharing one scancode would fail too, since the way back can give only one of
        // them.
        EXPECT_EQ(KeyCodeFromScancode(ScancodeOf(key)), key) << KeyCodeName(key);
    }
}

TEST(Keys, DownAndUpEdgesLastExactlyOneFrame) {
    InputState in;
    in.BeginFrame();
    in.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    EXPECT_TRUE(in.GetKey(KeyCode::W));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::W));
    EXPECT_FALSE(in.GetKeyUp(KeyCode::W));

    in.BeginFrame();
    // SDL keeps sending KEYDOWN with repeat set while a key is held, so the down edge must not be
    // taken from the event type alone.
    in.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, /*repeat=*/true));
    EXPECT_TRUE(in.GetKey(KeyCode::W));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::W)) << "auto-repeat is not a new press";

    in.BeginFrame();
    in.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    EXPECT_FALSE(in.GetKey(KeyCode::W));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::W));

    // No event arrives in this frame, so BeginFrame alone has to clear the up edge.
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyUp(KeyCode::W));
    EXPECT_FALSE(in.anyKey());
}

TEST(Keys, ATapWithinOneFrameShowsBothEdges) {
    InputState in;
    in.BeginFrame();
    in.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    // The key is up again before anyone reads it. Comparing the held state of two frames would
    // miss the tap, so both edges must be recorded as the events come in.
    in.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(in.GetKey(KeyCode::Space));
}

TEST(Keys, FocusLossReleasesHeldKeys) {
    InputState in;
    // Pressed before BeginFrame, so the key counts as held from an earlier frame when focus goes.
    in.SetKey(KeyCode::A, true);
    in.BeginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No KEYUP is sent here. Losing focus must itself count as a release, up edge included, or the
    // key would stay held and code waiting for GetKeyUp would never see it.
    in.HandleEvent(e);
    EXPECT_FALSE(in.GetKey(KeyCode::A));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::A));
}

TEST(Mouse, PositionHasItsOriginBottomLeftAndButtonsUseGameNumbers) {
    InputState in;
    in.SetScreenSize(800, 600);
    in.BeginFrame();
    // SDL's y of 50 from the top becomes 600 - 50 = 550 from the bottom. The right button is 3 in
    // SDL and 1 for the game; the left one is 0.
    in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50));
    EXPECT_EQ(in.mousePosition(), Vector2(100, 550));
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButton(7)) << "out of range reads false";

    // A negative yrel is a move up the screen, so it reads as +10. The same event is sent twice:
    // its position does not change the second time, yet the delta grows to 20, so deltas are
    // summed from xrel and yrel and not from positions.
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 110;
    m.motion.y = 40;
    m.motion.xrel = 10;
    m.motion.yrel = -10;
    in.HandleEvent(m);
    in.HandleEvent(m);
    EXPECT_EQ(in.mouseDelta(), Vector2(20, 20)) << "deltas add up within a frame, Y up";
    in.BeginFrame();
    EXPECT_EQ(in.mouseDelta(), Vector2(0, 0));
    EXPECT_TRUE(in.GetMouseButton(1));
    EXPECT_FALSE(in.GetMouseButtonDown(1));
}

TEST(Touches, FingerEventsGoThroughThePhases) {
    InputState in;
    in.SetScreenSize(1000, 500);
    in.BeginFrame();
    // SDL's finger ids, 77 and 91, are replaced by small ones counted from 0. The first finger
    // lands at 0.5 * 1000 = 500 and (1 - 0.2) * 500 = 400.
    in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 77, 0.5f, 0.2f));
    in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 91, 0.1f, 0.9f));
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, Vector2(500, 400)) << "pixels, origin bottom-left";

    // With no event for a finger, the new frame alone turns Began into Stationary.
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    // The finger goes from 0.5 to 0.6 of a width of 1000, which is 100 pixels; the float fractions
    // are inexact, hence the tolerance.
    in.HandleEvent(FingerEvent(SDL_FINGERMOTION, 77, 0.6f, 0.2f));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(in.GetTouch(0).deltaPosition.x, 100.f, 1e-3f);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);

    in.BeginFrame();
    // The finger lifts where the last frame left it, so its delta is zero and not the 100 of the
    // move before.
    in.HandleEvent(FingerEvent(SDL_FINGERUP, 77, 0.6f, 0.2f));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(0, 0));

    // An ended touch stays readable for the rest of its frame and goes at the next BeginFrame. The
    // other finger then slides from index 1 to index 0 but keeps fingerId 1, so follow a touch by
    // its id, not its index.
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1) << "an ended touch is gone the frame after";
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);

    // The new touch is added at the end of the list, though it takes over id 0 from the finger
    // that left.
    in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 5, 0.3f, 0.3f));
    EXPECT_EQ(in.GetTouch(1).fingerId, 0) << "the lowest free id is reused";

    // Cancelled touches also stay listed, with their phase, until the next BeginFrame.
    in.CancelTouches();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Touches, MouseCanSimulateATouch) {
    InputState in;
    in.SetScreenSize(800, 600);
    in.SetSimulateTouchWithMouse(true);
    in.BeginFrame();
    in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100));
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, Vector2(10, 500));
    in.BeginFrame();
    // No motion event comes in between, so the delta of 10 has to be taken from the position in
    // the release itself.
    in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 100));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(10, 0));
}

TEST(PointerChanges, KeepTheOrderOfTheFrameAndOnlyTheLastOfSeveralMoves) {
    InputState in;
    in.SetScreenSize(800, 600);
    in.BeginFrame();
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    // Three moves in a row leave one entry, the last, at x 30 and y 600 - 100 = 500.
    for (int x : {10, 20, 30}) {
        m.motion.x = x;
        m.motion.y = 100;
        in.HandleEvent(m);
    }
    in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 100));
    in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 100)); // not a pointer
    in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 8, 0.5f, 0.5f));
    in.HandleEvent(FingerEvent(SDL_FINGERUP, 8, 0.5f, 0.5f));
    in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 100));
    using K = PointerChange::Kind;
    // The finger's press and release must stay between those of the mouse button, as they arrived.
    // The finger lands at 0.5 * 800 = 400 and 0.5 * 600 = 300. Comparing whole lists also catches
    // extra entries, such as one for the right button.
    const std::vector<std::tuple<int, K, Vector2>> expected = {
        {InputState::kMousePointer, K::Move, {30, 500}},
        {InputState::kMousePointer, K::Down, {30, 500}},
        {0, K::Down, {400, 300}},
        {0, K::Up, {400, 300}},
        {InputState::kMousePointer, K::Up, {30, 500}}};
    std::vector<std::tuple<int, K, Vector2>> seen;
    for (const PointerChange& c : in.pointerChanges())
        seen.emplace_back(c.pointerId, c.kind, c.position);
    EXPECT_EQ(seen, expected);
    // Compared with the count before, so the test does not depend on where frame numbers start.
    const uint64_t frame = in.frame();
    in.BeginFrame();
    EXPECT_TRUE(in.pointerChanges().empty());
    EXPECT_EQ(in.frame(), frame + 1);

    in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 9, 0.1f, 0.1f));
    // The second call finds the touch already cancelled and adds nothing, which leaves Down and
    // one Cancel.
    in.CancelTouches();
    in.CancelTouches();
    ASSERT_EQ(in.pointerChanges().size(), 2u) << "a touch is cancelled once";
    EXPECT_EQ(in.pointerChanges()[1].kind, K::Cancel);
}

TEST(PointerChanges, ACapturedMousePointsAtNothingAndCapturingCancelsItsPress) {
    using K = PointerChange::Kind;
    // The press is a mouse pointer in one round and a simulated touch in the other; capturing has
    // to cancel both kinds.
    for (bool simulateTouch : {false, true}) {
        InputState in;
        in.SetSimulateTouchWithMouse(simulateTouch);
        in.BeginFrame();
        in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
        in.SetMouseCaptured(true);
        ASSERT_FALSE(in.pointerChanges().empty());
        EXPECT_EQ(in.pointerChanges().back().kind, K::Cancel) << simulateTouch;
        in.BeginFrame();
        // This release belongs to the press already cancelled, so it must not add an Up. The new
        // press after it must not add a Down while the mouse is captured.
        in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 50));
        in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 60, 60));
        EXPECT_TRUE(in.pointerChanges().empty()) << simulateTouch;
        EXPECT_TRUE(in.GetMouseButtonDown(0)) << "the click is still the game's";
        // Let go before the capture ends, so that the press at 70 starts from a button that is up.
        in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 60));
        in.SetMouseCaptured(false);
        in.BeginFrame();
        in.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 70, 70));
        ASSERT_FALSE(in.pointerChanges().empty()) << simulateTouch;
        EXPECT_EQ(in.pointerChanges().back().kind, K::Down) << "set free, it points again";
    }
}

TEST(PointerChanges, AHighDensityWindowIsScaledToPixels) {
    InputState in;
    // Pixels come first, then window units, here two pixels to a unit. The mouse at (640, 180)
    // reads as 640 * 2 = 1280 and (720 - 180) * 2 = 1080, and deltas are doubled as well.
    in.SetScreenSize(2560, 1440, 1280, 720);
    in.BeginFrame();
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 640;
    m.motion.y = 180;
    m.motion.xrel = 5;
    m.motion.yrel = 5;
    in.HandleEvent(m);
    EXPECT_EQ(in.mousePosition(), Vector2(1280, 1080));
    EXPECT_EQ(in.mouseDelta(), Vector2(10, -10));
    EXPECT_EQ(in.ScreenToWindow(in.mousePosition()), Vector2(640, 180));
    // Finger positions are fractions, so they scale by the pixel size directly: 0.25 * 2560 = 640
    // and 0.75 * 1440 = 1080.
    in.HandleEvent(FingerEvent(SDL_FINGERDOWN, 3, 0.25f, 0.25f));
    EXPECT_EQ(in.GetTouch(0).position, Vector2(640, 1080));

    // Without a window to ask, a resize takes the event's size for both.
    SDL_Event r{};
    r.type = SDL_WINDOWEVENT;
    r.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    r.window.data1 = 1000;
    r.window.data2 = 500;
    in.HandleEvent(r);
    EXPECT_EQ(in.screenWidth(), 1000);
    EXPECT_EQ(in.windowHeight(), 500);
    // The scale is back to 1, so only Y is flipped: 500 - 100 = 400. A scale of 2 left from before
    // would show here.
    EXPECT_EQ(in.WindowToScreen(100, 100), Vector2(100, 400));
}

TEST(TouchInUse, FollowsTheDeviceThePlayerPressedLast) {
    InputState in;
    EXPECT_FALSE(in.touchInUse()) << "a desktop starts with keys and mouse";
    // All steps run on one InputState, so their order matters: each starts from the answer the
    // last one left. Moving a finger or releasing a key keeps that answer; a press changes it.
    struct Step {
        const char* what;
        std::function<void(InputState&)> press;
        bool touch;
    } steps[] = {
        {"a finger", [](InputState& s) { s.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f)); }, true},
        {"moving the finger",
         [](InputState& s) { s.HandleEvent(FingerEvent(SDL_FINGERMOTION, 1, 0.6f, 0.5f)); }, true},
        {"releasing a key", [](InputState& s) { s.SetKey(KeyCode::W, false); }, true},
        {"a key", [](InputState& s) { s.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W)); }, false},
        {"another finger", [](InputState& s) { s.HandleEvent(FingerEvent(SDL_FINGERDOWN, 2, 0.1f, 0.5f)); },
         true},
        {"a mouse button",
         [](InputState& s) { s.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)); },
         false},
        {"a finger again", [](InputState& s) { s.HandleEvent(FingerEvent(SDL_FINGERDOWN, 3, 0.3f, 0.5f)); },
         true},
        {"a gamepad button", [](InputState& s) { s.SetGamepadButton(GamepadButton::A, true); }, false},
        {"the mouse playing a touch",
         [](InputState& s) {
             // With simulation on, the left button counts as a finger. The gamepad step before
             // leaves the answer false, so the change can be seen.
             s.SetSimulateTouchWithMouse(true);
             s.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
         },
         true},
    };
    for (const Step& step : steps) {
        step.press(in);
        EXPECT_EQ(in.touchInUse(), step.touch) << step.what;
    }
}

TEST(Gamepad, AxisEventsAreScaledAndSticksReadYUp) {
    InputState in;
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick Y is negative when pushed up, so the sign is flipped. Dividing by 32767 alone
    // would give slightly more than 1, and the result must be exactly full scale.
    e.caxis.value = -32768; // pushed away from the player
    in.HandleEvent(e);
    EXPECT_FLOAT_EQ(in.GetGamepadAxis(GamepadAxis::LeftY), 1.f);
    // The trigger keeps its sign; only the stick's Y is turned over.
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = 32767;
    in.HandleEvent(e);
    EXPECT_FLOAT_EQ(in.GetGamepadAxis(GamepadAxis::RightTrigger), 1.f);

    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    in.BeginFrame();
    in.HandleEvent(b);
    EXPECT_TRUE(in.GetGamepadButtonDown(GamepadButton::A));
    in.BeginFrame();
    EXPECT_TRUE(in.GetGamepadButton(GamepadButton::A));
    EXPECT_FALSE(in.GetGamepadButtonDown(GamepadButton::A));
}

TEST(InputFacade, ReadsTheCurrentStateAndNothingWithoutOne) {
    // Fails at once if an earlier test left its state installed, as the checks below need there to
    // be none.
    ASSERT_EQ(Input::Current(), nullptr);
    EXPECT_FALSE(Input::GetKey("w"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    Input::SetAxis("Horizontal", 1.f); // dropped, not a crash

    InputState in;
    // The facade reads through this pointer, so the key set afterwards on the state itself is seen
    // as well.
    Input::SetCurrent(&in);
    in.SetKey(KeyCode::W, true);
    EXPECT_TRUE(Input::GetKey("w"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_FALSE(Input::GetKey("not a key"));
    Input::Press("Jump");
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // The state dies at the end of this scope and the pointer would dangle. Only EXPECTs stand
    // between installing and clearing it, so a failed check cannot skip this line.
    Input::SetCurrent(nullptr);
}

} // namespace
} // namespace Engine
