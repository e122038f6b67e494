/*
 * Tests the path from raw keys, mouse and gamepad to the named axes and buttons the game reads.
 * InputSystem holds the bindings, InputState the raw device state, and VirtualInput the named
 * results that the bindings write on each update. The first tests drive the shipped bindings; the
 * others load bad or overriding data and check what is kept and what is reported. A bad entry is
 * logged and left out, while a shipped file that cannot be used at all throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "tests/support/Harness.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// The committed default bindings, driven through the per-frame calls the runtime makes.
class DefaultBindings : public ::testing::Test {
protected:
    void SetUp() override { input.LoadBindings(); }
    // BeginFrame comes first because it ends the last frame's presses, releases and mouse
    // movement; called after the feed it would wipe out the new ones. Update then runs the
    // bindings over the raw state, so a test reads vi() after Frame returns.
    void Frame(const std::function<void(InputState&)>& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input.state());
        input.Update(0.0);
    }
    const VirtualInput& vi() { return input.state().virtualInput(); }
    InputSystem input;
};

// Opposite keys cancel to 0, and the arrows serve the same axes as the letters, so W with the
// right arrow gives 1 on both.
TEST_F(DefaultBindings, KeysMoveTheMovementAxes) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    } cases[] = {{{KeyCode::D}, 1, 0},
                 {{KeyCode::A}, -1, 0},
                 {{KeyCode::A, KeyCode::D}, 0, 0},
                 {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
                 {{KeyCode::S}, 0, -1},
                 {{}, 0, 0}};
    for (const Case& c : cases) {
        Frame([&](InputState& s) {
            // Lets go of all keys first, since a key stays held from one case to the next until it
            // is released. Counting starts at 1 to pass over the code with value 0.
            for (int k = 1; k < kKeyCodeCount; ++k)
                s.SetKey(static_cast<KeyCode>(k), false);
            for (KeyCode k : c.held)
                s.SetKey(k, true);
        });
        EXPECT_FLOAT_EQ(vi().GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(vi().GetAxis("Vertical"), c.vertical);
    }
}

TEST_F(DefaultBindings, GamepadStickHasADeadZoneAndKeysDoNotFightAWidget) {
    // 0.1 lies inside the dead zone and reads as exactly 0, while a full push still reaches -1.
    Frame([](InputState& s) { s.SetGamepadAxis(GamepadAxis::LeftX, 0.1f); });
    EXPECT_EQ(vi().GetAxis("Horizontal"), 0.f);
    Frame([](InputState& s) { s.SetGamepadAxis(GamepadAxis::LeftX, -1.f); });
    EXPECT_FLOAT_EQ(vi().GetAxis("Horizontal"), -1.f);
    // Back to rest, so that the stick adds nothing to the widget's value below.
    Frame([](InputState& s) { s.SetGamepadAxis(GamepadAxis::LeftX, 0.f); });

    // An on-screen stick feeds its own value; the idle keyboard's 0 does not wipe it out.
    auto stick = input.state().virtualInput().NewFeeder();
    input.state().virtualInput().SetAxis("Horizontal", 0.4f, stick);
    // Runs the bindings once more with nothing held, the pass in which their 0 could overwrite the
    // 0.4.
    Frame();
    EXPECT_FLOAT_EQ(vi().GetAxis("Horizontal"), 0.4f);
}

TEST_F(DefaultBindings, ButtonsFollowKeysMouseAndPadWithOneFrameEdges) {
    Frame([](InputState& s) { s.SetKey(KeyCode::Space, true); });
    EXPECT_TRUE(vi().GetButtonDown("Jump"));
    // Nothing is fed here, yet the key stays held: the button remains on and its down edge is over
    // after one frame.
    Frame();
    EXPECT_TRUE(vi().GetButton("Jump"));
    EXPECT_FALSE(vi().GetButtonDown("Jump"));
    Frame([](InputState& s) { s.SetKey(KeyCode::Space, false); });
    EXPECT_TRUE(vi().GetButtonUp("Jump"));
    EXPECT_FALSE(vi().GetButton("Jump"));

    Frame([](InputState& s) { s.SetMouseButton(0, true); });
    EXPECT_TRUE(vi().GetButtonDown("Fire"));
    Frame([](InputState& s) { s.SetGamepadButton(GamepadButton::B, true); });
    EXPECT_TRUE(vi().GetButtonDown("SuperKick"));

    // Pressed and let go between two frames: the game still sees one press.
    Frame([](InputState& s) {
        s.SetKey(KeyCode::E, true);
        s.SetKey(KeyCode::E, false);
    });
    // Both edges are kept for the frame although the key is already up when the bindings run.
    EXPECT_TRUE(vi().GetButtonDown("Action"));
    EXPECT_TRUE(vi().GetButtonUp("Action"));
}

// Axes and buttons are looked up in separate lists, so a name has to be bound as the right kind.
// Dropping or renaming one of these in the shipped bindings fails here, with the name in the
// message.
TEST_F(DefaultBindings, CoverTheNamesTheControlsUse) {
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Horizontal_R", "Vertical_R",
                             "Vertical_Heli", "Lean", "MapZoom", "Radio", "WeaponScroll"}) {
        bool found = false;
        for (const auto& a : input.bindings().axes)
            found |= a.name == name;
        EXPECT_TRUE(found) << name;
    }
    for (const char* name :
         {"Jump", "Sprint", "Fire", "Fire2", "Aim", "SuperKick", "Jab", "Action", "Rope", "ShootRope", "Fly",
          "Crouch", "Walk", "TurnLeft", "TurnRight", "Pause", "Reset", "Reload", "WeaponSlot1", "WeaponSlot5",
          "WeaponPanel"}) {
        bool found = false;
        for (const auto& b : input.bindings().buttons)
            found |= b.name == name;
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(DefaultBindings, MouseMovementFeedsTheLookAxes) {
    // The shipped look axes scale movement by 0.1 and keep its sign: 30 gives 3 and -10 gives -1.
    Frame([](InputState& s) { s.AddMouseDelta(Vector2(30, -10)); });
    EXPECT_FLOAT_EQ(vi().GetAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(vi().GetAxis("Mouse Y"), -1.f);
    // No movement is fed in this frame, so the axis falls back to 0 and does not hold its last
    // value as a key does.
    Frame();
    EXPECT_EQ(vi().GetAxis("Mouse X"), 0.f);
}

// The one error line a bad file gave; empty when there was not exactly one.
std::string OnlyError(const LogCapture& log) {
    std::vector<std::string> errors;
    for (const LogEntry& e : log.Entries())
        if (e.level == LogLevel::Error) errors.push_back(e.message);
    // With none or several errors the result is empty, so the caller's search for a file name
    // fails. A case that logs a second error is thus caught as well.
    return errors.size() == 1 ? errors.front() : std::string();
}

// FromJson logs a bad entry instead of throwing, and one mistake must give one error line that
// holds both the file name and the text in mentions. Numbers are checked against the type that
// will hold them: 1e39 is a fine double but too large for a float, and 4294967296 is 2^32, which
// would become 0 if cut to 32 bits.
TEST(BindingErrors, EachBadEntryIsNamedAndLeftOutAndTheRestKept) {
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"axes": [{"name": "Horizontal", "sources": [{"negative": "a", "positive": "dd"}]}]})",
         "axes[0] \"Horizontal\" sources[0]: unknown key \"dd\""},
        {R"({"axes": [{"sources": []}]})", "axes[0]: \"name\" must be a string"},
        {R"({"buttons": [{"name": "Jump", "sources": [{"key": "space"}]}, {"name": "Fire", "sources": [{"mouseButton": 9}]}]})",
         "buttons[1] \"Fire\" sources[0]: \"mouseButton\""},
        {R"({"buttons": [{"name": "Jump", "sources": [{"gamepadButton": "triangle"}]}]})",
         "unknown gamepad button \"triangle\""},
        {R"({"axes": [{"name": "X", "sources": [{"mouse": "z"}]}]})", "axes[0] \"X\" sources[0]"},
        {R"({"axes": [{"name": "X", "sources": []}, {"name": "X", "sources": []}]})",
         "axes[1] \"X\": the name is bound twice"},
        {R"({"axis": []})", "unknown field \"axis\""},
        {R"({"buttons": [{"name": "Jump", "sources": [{}]}]})",
         "buttons[0] \"Jump\" sources[0]: a button source needs"},
        // Misspelt or mixed fields used to pass unnoticed.
        {R"({"axes": [{"name": "X", "sources": [{"gamepadAxis": "leftx", "deadzone": 0.3}]}]})",
         "unknown field \"deadzone\""},
        {R"({"buttons": [{"name": "Jump", "sources": [{"key": "space", "gamepadButton": "a"}]}]})",
         "unknown field \"gamepadButton\""},
        {R"({"buttons": [{"name": "Jump", "source": [{"key": "space"}]}]})", "unknown field \"source\""},
        {R"({"axes": [{"name": "X", "sources": [{"mouse": "x", "scale": 1e300}]}]})",
         "\"scale\" must be a finite number"},
        {R"({"buttons": [{"name": "Aim", "sources": [{"gamepadAxis": "lefttrigger", "threshold": 0}]}]})",
         "\"threshold\" must be in (0, 1]"},
        {R"({"buttons": {"name": "Jump"}})", "\"buttons\" must be a list"},
        // Numbers beyond their range were once an infinity or a wrapped value (button 2^32 read as 0).
        {R"({"axes": [{"name": "X", "sources": [{"negative": "a", "positive": "d", "scale": 1e39}]}]})",
         "axes[0] \"X\" sources[0]: \"scale\" must be a finite number"},
        {R"({"buttons": [{"name": "Fire", "sources": [{"mouseButton": 4294967296}]}]})",
         "buttons[0] \"Fire\" sources[0]: \"mouseButton\" must be 0 to 4"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The JSON is parsed beforehand, so this call sees values and no text. Line numbers are
        // tested through Parse, which gets the text itself.
        InputBindings b = InputBindings::FromJson(Json::parse(c.json), "input/test.json");
        const std::string error = OnlyError(log);
        EXPECT_NE(error.find("input/test.json"), std::string::npos) << c.json << "\n" << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << "\n" << error;
    }
}

TEST(BindingErrors, TheLineOfEachBadEntryIsGivenAndTheGoodOnesWork) {
    const char* text = R"({
  "axes": [
    {"name": "Horizontal", "sources": [
      {"negative": "a", "positive": "d"},
      {"negative": "left", "positive": "rihgt"}]}
  ],
  "buttons": [
    {"name": "Jump", "sources": [{"key": "spcae"}]},
    {"name": "Fire", "sources": [{"mouseButton": 0}]},
    {"name": "Fire", "sources": [{"key": "f"}]}
  ]
})";
    LogCapture log;
    const InputBindings b = InputBindings::Parse(text, "my/bindings.json");
    EXPECT_TRUE(
        log.Contains("my/bindings.json:5: axes[0] \"Horizontal\" sources[1]: unknown key \"rihgt\"; left out",
                     LogLevel::Error));
    EXPECT_TRUE(log.Contains("my/bindings.json:8: buttons[0] \"Jump\" sources[0]: unknown key \"spcae\"; the "
                             "binding is left out",
                             LogLevel::Error))
        << "a binding whose only key is misspelt is not kept as an empty one";
    EXPECT_TRUE(
        log.Contains("my/bindings.json:10: buttons[2] \"Fire\": the name is bound twice", LogLevel::Error));
    ASSERT_NE(b.FindAxis("Horizontal"), nullptr);
    // An axis loses just its bad source and lives on with the good one, whereas Jump had no other
    // source and is dropped whole.
    EXPECT_EQ(b.FindAxis("Horizontal")->sources.size(), 1u);
    EXPECT_EQ(b.FindButton("Jump"), nullptr);
    ASSERT_NE(b.FindButton("Fire"), nullptr);
    // Of two bindings with one name the first is kept: the mouse button, not the key f.
    EXPECT_EQ(b.FindButton("Fire")->sources[0].kind, InputSource::Kind::MouseButton);

    InputState state;
    VirtualInput out;
    state.SetKey(KeyCode::D, true);
    // Applies the parsed bindings directly, without an InputSystem, to show that the source left
    // in Horizontal still works.
    b.Apply(state, out, 1);
    EXPECT_EQ(out.GetAxis("Horizontal"), 1.f);
}

TEST(BindingErrors, AFileThatIsNotJsonNamesItsLine) {
    try {
        InputBindings::Parse("{\n  \"axes\": [\n    {\"name\": \"X\",,}\n  ]\n}", "my/bindings.json");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("my/bindings.json:3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(InputBindings::Parse("[]", "my/bindings.json"), AssetError);
}

TEST_F(DefaultBindings, NameTheKeyOfEachButton) {
    struct Case {
        const char* button;
        const char* key;
    } cases[] = {{"Jump", "space"},      {"Sprint", "left shift"}, {"Action", "e"},   {"Fire", "left mouse"},
                 {"Aim", "right mouse"}, {"NoSuchButton", ""},     {"Horizontal", ""}};
    // A name that is not bound, or that belongs to an axis, gives an empty string and no error.
    for (const Case& c : cases)
        EXPECT_EQ(input.bindings().KeyNameOf(c.button), c.key) << c.button;
    // The test never hands its InputSystem to Input; setting it up in the fixture is enough to
    // make Input answer from it.
    EXPECT_EQ(Input::KeyNameOf("Jump"), "space") << "the running game's bindings answer through Input";
}

// The player's file in a folder of its own, laid over the shipped bindings.
class UserBindings : public DefaultBindings {
protected:
    // Makes the folder but not the file, so a test that writes nothing sees the case of a player
    // without a file.
    UserBindings()
        : folder(Testing::MakeTempFolder("vantage-user-bindings")), file(folder / "bindings.json") {}
    // Removes whatever stands at the file's path, even the directory that one test puts there.
    ~UserBindings() override { std::filesystem::remove_all(folder); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next call reads it.
    void Write(const std::string& text) { std::ofstream(file) << text; }
    // folder must stay ahead of file, whose initialiser uses it.
    std::filesystem::path folder, file;
};

// The player's entries are matched to the shipped ones by name, and a good one replaces the
// shipped entry with all its sources. Sprint has an unknown key and keeps its shipped binding;
// Jmup matches no action and is dropped. Both are logged with their line.
TEST_F(UserBindings, ReplaceTheShippedOnesActionByActionAndReportWhatTheyCannotUse) {
    Write(R"({
  "buttons": [
    {"name": "Jump", "sources": [{"key": "j"}]},
    {"name": "Sprint", "sources": [{"key": "shfit"}]},
    {"name": "Jmup", "sources": [{"key": "k"}]}
  ],
  "axes": [
    {"name": "Horizontal", "sources": [{"negative": "left", "positive": "right"}]}
  ]
})");
    LogCapture log;
    // True although two entries are bad: the result tells that the file was read, not that all of
    // it could be used.
    ASSERT_TRUE(input.LoadUserBindings(file));
    const std::string name = file.string();
    EXPECT_TRUE(
        log.Contains(name + ":4: buttons[1] \"Sprint\" sources[0]: unknown key \"shfit\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains(name + ":5: buttons \"Jmup\": input/bindings.json has no such action; left out",
                             LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    struct Case {
        KeyCode key;
        const char* button;
        bool pressed;
    } cases[] = {{KeyCode::J, "Jump", true},
                 {KeyCode::Space, "Jump", false},
                 {KeyCode::LeftShift, "Sprint", true}, // a bad entry keeps the shipped binding
                 {KeyCode::K, "Jmup", false},
                 {KeyCode::E, "Action", true}}; // untouched actions keep theirs
    // Presses and releases in separate frames, so that no key is still down when the next case is
    // checked.
    for (const Case& c : cases) {
        Frame([&](InputState& s) { s.SetKey(c.key, true); });
        EXPECT_EQ(vi().GetButton(c.button), c.pressed) << c.button << " by " << KeyCodeName(c.key);
        Frame([&](InputState& s) { s.SetKey(c.key, false); });
    }
    // D moves this axis in the shipped bindings. The player's entry lists the arrows alone, so D
    // no longer counts.
    Frame([](InputState& s) { s.SetKey(KeyCode::D, true); });
    EXPECT_EQ(vi().GetAxis("Horizontal"), 0.f) << "the player's axis replaces the shipped one whole";
    Frame([](InputState& s) {
        s.SetKey(KeyCode::D, false);
        s.SetKey(KeyCode::RightArrow, true);
    });
    EXPECT_EQ(vi().GetAxis("Horizontal"), 1.f);
    EXPECT_EQ(input.bindings().KeyNameOf("Jump"), "j");
}

// A missing file, broken JSON and an unreadable path all return false and leave the shipped
// bindings as they were. They differ in the log: the missing file is silent, the other two give an
// error.
TEST_F(UserBindings, AMissingFileChangesNothingAndABrokenOneIsReported) {
    LogCapture log;
    EXPECT_FALSE(input.LoadUserBindings(file));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "most players have no file";

    Write("{\"buttons\": [");
    EXPECT_FALSE(input.LoadUserBindings(file));
    EXPECT_TRUE(log.Contains(file.string() + ":1: not JSON", LogLevel::Error));
    std::filesystem::remove(file);
    // A directory at the file's path does exist but cannot be read as a file, which sets this case
    // apart from a missing one.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(input.LoadUserBindings(file));
    EXPECT_TRUE(log.Contains(file.string() + ": cannot read the bindings", LogLevel::Error));
    EXPECT_EQ(input.bindings().KeyNameOf("Jump"), "space");
}

TEST(BindingErrors, AMissingFileNamesIt) {
    InputSystem input;
    try {
        // The shipped bindings are required, so here a missing file throws, unlike the player's
        // own file, which may be absent.
        input.LoadBindings("input/no-such-bindings.json");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-bindings.json"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Engine
