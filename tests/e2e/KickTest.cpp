// The hero's super kick in the real game: a dummy stands in front of him, the G key goes through the
// on-screen kick button, and the dummy flies off as a ragdoll while the hero stays on his feet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

nlohmann::json RunKickCourse(int frames, const std::string& script, int& exitCode) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-kick");
    const auto report = profile / "report.json";
    exitCode = RunHeadless("--scene KickCourse --frames " + std::to_string(frames) + " --input input/scripts/" +
                               script + " --report '" + report.string() + "'",
                           profile)
                   .exitCode;
    nlohmann::json r = ReadJson(report);
    if (exitCode == 0) std::filesystem::remove_all(profile);
    return r;
}

TEST(SuperKick, TheDummyInFrontIsReadyToBeKickedUntilTheKeyIsPressed) {
    int rc = -1;
    const nlohmann::json r = RunKickCourse(80, "kick-dummy.json", rc);
    ASSERT_EQ(rc, 0);
    const nlohmann::json& kick = r["hero"]["kick"];
    EXPECT_EQ(kick["ready"], true);
    EXPECT_EQ(kick["target"], "Dummy");
    EXPECT_EQ(kick["pushed"], nullptr);
}

TEST(SuperKick, GKicksTheDummyOffAsARagdoll) {
    int rc = -1;
    const nlohmann::json r = RunKickCourse(200, "kick-dummy.json", rc);
    ASSERT_EQ(rc, 0);
    const nlohmann::json& hero = r["hero"];
    const nlohmann::json& kick = hero["kick"];
    ASSERT_TRUE(kick["pushed"].is_array()) << "nothing was pushed";
    // The dummy stood 1.6 m in front; its ragdoll's hips land well down the course.
    EXPECT_GT(kick["pushed"][2].get<float>(), 8.f);
    EXPECT_FLOAT_EQ(kick["multiplier"].get<float>(), 5.f) << "thrown as a human";
    EXPECT_EQ(kick["inKick"], false);
    EXPECT_GT(kick["cooldown"].get<float>(), 0.f) << "still cooling down";
    // Fifty spent at the press, a little of it grown back since.
    EXPECT_LT(hero["stamina"].get<float>(), 75.f) << "the kick's stamina is spent";
    EXPECT_EQ(hero["active"], true);
    EXPECT_FLOAT_EQ(hero["health"].get<float>(), 100.f);
    EXPECT_EQ(hero["onGround"], true);
}

} // namespace
