#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/persist/Resources.h"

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
        input.Update(f * dt);
        seen.push_back({Input::GetAxis("Vertical"), Input::GetAxis("Horizontal"), Input::GetButton("Jump"),
                        Input::GetButtonDown("Jump")});
    }
    EXPECT_EQ(seen[4].vertical, 0.f);
    EXPECT_EQ(seen[5].vertical, 1.f) << "t 0.5";
    EXPECT_FALSE(seen[9].jump);
    EXPECT_TRUE(seen[10].jumpDown);
    EXPECT_FALSE(seen[11].jump) << "released at t 1.1";
    int downs = 0;
    for (const Seen& s : seen)
        downs += s.jumpDown;
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(seen[20].vertical, 0.f);
    EXPECT_EQ(seen[20].horizontal, 1.f) << "the key d goes through the desktop bindings";
    EXPECT_EQ(seen[30].horizontal, 0.f);
    EXPECT_TRUE(input.scriptFinished());
}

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

TEST(InputScript, BadEventsNameTheFileAndTheIndex) {
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"([{"t": 0, "axis": "V", "value": 1}, {"axis": "V", "value": 1}])", "event 1: \"t\""},
        {R"([{"t": -1, "button": "Jump", "down": true}])", "event 0: \"t\""},
        {R"([{"t": 0, "button": "Jump"}])", "event 0: \"down\""},
        {R"([{"t": 0, "key": "ww", "down": true}])", "event 0: unknown key \"ww\""},
        {R"([{"t": 0, "axis": "V"}])", "event 0: \"value\""},
        {R"([{"t": 0}, {"t": 1}])", "event 0: needs one of"},
        {R"({"t": 0})", "must be a list"},
        // Numbers beyond their range were once an infinity or a wrapped value (button 2^32 read as 0).
        {R"([{"t": 0, "axis": "V", "value": -1e39}])", "event 0: \"value\": number -1e+39 is beyond the range"},
        {R"([{"t": 0, "mouseButton": 4294967296, "down": true}])", "event 0: \"mouseButton\" must be 0 to 4"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::FromJson(Json::parse(c.json), "input/scripts/bad.json");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("input/scripts/bad.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace Engine
