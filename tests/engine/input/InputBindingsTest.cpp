#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/persist/Resources.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// The committed default bindings, driven through the per-frame calls the runtime makes.
class DefaultBindings : public ::testing::Test {
protected:
    void SetUp() override { input.LoadBindings(); }
    void Frame(const std::function<void(InputState&)>& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input.state());
        input.Update(0.0);
    }
    const VirtualInput& vi() { return input.state().virtualInput(); }
    InputSystem input;
};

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
    Frame([](InputState& s) { s.SetGamepadAxis(GamepadAxis::LeftX, 0.1f); });
    EXPECT_EQ(vi().GetAxis("Horizontal"), 0.f);
    Frame([](InputState& s) { s.SetGamepadAxis(GamepadAxis::LeftX, -1.f); });
    EXPECT_FLOAT_EQ(vi().GetAxis("Horizontal"), -1.f);
    Frame([](InputState& s) { s.SetGamepadAxis(GamepadAxis::LeftX, 0.f); });

    // An on-screen stick feeds its own value; the idle keyboard's 0 does not wipe it out.
    auto stick = input.state().virtualInput().NewFeeder();
    input.state().virtualInput().SetAxis("Horizontal", 0.4f, stick);
    Frame();
    EXPECT_FLOAT_EQ(vi().GetAxis("Horizontal"), 0.4f);
}

TEST_F(DefaultBindings, ButtonsFollowKeysMouseAndPadWithOneFrameEdges) {
    Frame([](InputState& s) { s.SetKey(KeyCode::Space, true); });
    EXPECT_TRUE(vi().GetButtonDown("Jump"));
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
    EXPECT_TRUE(vi().GetButtonDown("Action"));
    EXPECT_TRUE(vi().GetButtonUp("Action"));
}

TEST_F(DefaultBindings, CoverTheNamesTheControlsUse) {
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Horizontal_R", "Vertical_R",
                             "Vertical_Heli", "Lean", "MapZoom", "Radio"}) {
        bool found = false;
        for (const auto& a : input.bindings().axes)
            found |= a.name == name;
        EXPECT_TRUE(found) << name;
    }
    for (const char* name :
         {"Jump", "Sprint", "Fire", "Fire2", "Aim", "SuperKick", "Jab", "Action", "Rope", "ShootRope", "Fly",
          "Crouch", "Walk", "TurnLeft", "TurnRight", "Pause", "Reset"}) {
        bool found = false;
        for (const auto& b : input.bindings().buttons)
            found |= b.name == name;
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(DefaultBindings, MouseMovementFeedsTheLookAxes) {
    Frame([](InputState& s) { s.AddMouseDelta(Vector2(30, -10)); });
    EXPECT_FLOAT_EQ(vi().GetAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(vi().GetAxis("Mouse Y"), -1.f);
    Frame();
    EXPECT_EQ(vi().GetAxis("Mouse X"), 0.f);
}

TEST(BindingErrors, NameTheFileAndTheEntry) {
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
        // Numbers beyond their range were once an infinity or a wrapped value (button 2^32 read as 0).
        {R"({"axes": [{"name": "X", "sources": [{"negative": "a", "positive": "d", "scale": 1e39}]}]})",
         "axes[0] \"X\" sources[0]: \"scale\": number 1e+39 is beyond the range of a float"},
        {R"({"buttons": [{"name": "Fire", "sources": [{"mouseButton": 4294967296}]}]})",
         "buttons[0] \"Fire\" sources[0]: \"mouseButton\" must be 0 to 4"},
    };
    for (const Case& c : cases) {
        try {
            InputBindings::FromJson(Json::parse(c.json), "input/test.json");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("input/test.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(BindingErrors, AMissingFileNamesIt) {
    InputSystem input;
    try {
        input.LoadBindings("input/no-such-bindings.json");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-bindings.json"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Engine
