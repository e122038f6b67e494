/*
 * Reads animation controllers from JSON and checks that a sound one arrives whole and a damaged
 * one is refused with an AssetError naming the file and the field. The bad cases start from the
 * same good document and change one value in it, so a refusal has a single cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimWorld.h"
#include "engine/persist/Resources.h"

using namespace Engine;
using AnimTest::Clip;
using AnimTest::Json;

namespace {

// The smallest document that still has a parameter, two states with inline clips and a conditional
// transition, so that the pointers of the bad cases have something to hit.
Json Good() {
    return {
        {"parameters", {{{"name", "Go"}, {"type", "bool"}}}},
        {"layers",
         {{{"name", "Base Layer"},
           {"states",
            {{{"name", "A"}, {"clip", Clip("a", 1, true)}}, {{"name", "B"}, {"clip", Clip("b", 1, true)}}}},
           {"transitions",
            {{{"from", "A"}, {"to", "B"}, {"conditions", {{{"parameter", "Go"}, {"mode", "If"}}}}}}}}}}};
}

struct BadCase {
    const char* what;
    const char* pointer; // JSON pointer of the value to replace
    Json value;
    const char* field; // what the message must name
};

class ControllerLoader : public ::testing::TestWithParam<BadCase> {};

} // namespace

TEST(ControllerLoaderGood, ReadsTheWholeController) {
    auto c = AnimatorController::FromJson(Good(), "good.json");
    ASSERT_EQ(c->layers.size(), 1u);
    EXPECT_EQ(c->layers[0].states.size(), 2u);
    EXPECT_EQ(c->clips.size(), 2u);
    // The JSON lists transitions under the layer; once loaded they belong to the state they leave,
    // here A at index 0.
    EXPECT_EQ(c->layers[0].states[0].transitions.size(), 1u);
}

TEST_P(ControllerLoader, NamesFileAndField) {
    Json j = Good();
    // Indexing by pointer replaces an existing value and adds a missing object key, which is how
    // the speed cases work although Good() sets no speed.
    j[Json::json_pointer(GetParam().pointer)] = GetParam().value;
    try {
        // Only AssetError is caught below; another exception type escapes and fails the test.
        AnimatorController::FromJson(j, "bad.json");
        FAIL() << GetParam().what << ": loaded";
    } catch (const AssetError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("bad.json"), std::string::npos) << msg;
        // A substring match, so a case may give just the tail of a path, or the path with part of
        // the wording after it.
        EXPECT_NE(msg.find(GetParam().field), std::string::npos) << msg;
    }
}

// The range cases hold numbers that are valid JSON but do not fit the target: 1e39 is above the
// largest float, about 3.4e38, and 4294967296 is 2^32, too large for a 32-bit integer. Event time
// 2 is refused because times are fractions of the clip, ending at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerLoader,
    ::testing::Values(
        BadCase{"parameter kind", "/parameters/0/type", "double", "parameters[0].type"},
        BadCase{"state speed", "/layers/0/states/1/speed", "fast", "layers[0].states[1].speed"},
        BadCase{"unknown target", "/layers/0/transitions/0/to", "C", "layers[0].transitions[0].to"},
        BadCase{"unknown parameter", "/layers/0/transitions/0/conditions/0/parameter", "Run",
                "layers[0].transitions[0].conditions[0].parameter"},
        BadCase{"mode for a bool", "/layers/0/transitions/0/conditions/0/mode", "Greater",
                "layers[0].transitions[0].conditions[0].mode"},
        BadCase{"missing clip asset", "/layers/0/states/0/clip", "no_such_clip", "layers[0].states[0].clip"},
        BadCase{"bad inline key", "/layers/0/states/0/clip/curves/0/rotation/1", Json::array({1, 0, 0}),
                "curves[0].rotation[1]"},
        BadCase{"event time", "/layers/0/states/0/clip/events", Json::array({{{"name", "X"}, {"time", 2}}}),
                "events[0].time"},
        BadCase{"no layers", "/layers", Json::array(), "layers"},
        BadCase{"speed beyond float range", "/layers/0/states/1/speed", 1e39,
                "layers[0].states[1].speed: number 1e+39 is beyond the range of a float"},
        BadCase{"key time beyond float range", "/layers/0/states/0/clip/curves/0/rotation/1/0", -1e300,
                "curves[0].rotation[1][0]: number -1e+300"},
        BadCase{"event int beyond its range", "/layers/0/states/0/clip/events",
                Json::array({{{"name", "X"}, {"time", 0.5}, {"int", 4294967296LL}}}), "events[0].int: number"},
        BadCase{"nesting too deep", "/layers/0/states/0/clip/curves/0/path",
                [] {
                    Json deep = Json::array();
                    Json* at = &deep;
                    // Moves down into the array just added, so 3000 rounds nest 3000 levels. The
                    // pointer stays good because an array gets no second element that could
                    // relocate the first.
                    for (int i = 0; i < 3000; ++i) at = &at->emplace_back(Json::array());
                    return deep;
                }(),
                "JSON nested deeper than 128 levels at layers[0].states[0].clip.curves[0].path..."}));

TEST(ClipLoader, MissingAssetNamesThePath) {
    try {
        AnimatorController::Load("animation/controllers/not_there.json");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("not_there.json"), std::string::npos) << e.what();
    }
}
