// The city's street props in the real game: the hero's kick knocks a lamp post loose and it flies as a
// free body; once its sector has gone with the hero far away and come back, it stands where it stood.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

// The hero is put just short of the first lamp post down the promenade, facing it, and kicks at 1.5 s.
constexpr const char* kBesideTheLamp = " --cheat Teleport@0.5:-9.4,54.6";

nlohmann::json RunGame(int frames, const std::string& cheats, int& exitCode) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-props");
    const auto report = profile / "report.json";
    exitCode = RunHeadless("--scene Game --frames " + std::to_string(frames) +
                               " --input input/scripts/kick-lamp-post.json" + cheats + " --report '" +
                               report.string() + "'",
                           profile)
                   .exitCode;
    nlohmann::json r = ReadJson(report);
    if (exitCode == 0) std::filesystem::remove_all(profile);
    return r;
}

TEST(StreetProps, TheKickKnocksALampPostLooseAndItFlies) {
    int rc = -1;
    const nlohmann::json r = RunGame(200, kBesideTheLamp, rc);
    ASSERT_EQ(rc, 0);
    EXPECT_GT(r["hero"]["kick"]["cooldown"].get<float>(), 0.f) << "the hero kicked";
    const nlohmann::json& lamp = r["props"]["Lamp Post 1"];
    EXPECT_EQ(lamp["dynamic"], true);
    EXPECT_EQ(lamp["body"], true);
    EXPECT_GT(lamp["fromRest"].get<float>(), 2.f) << "the freed post moved off";
    EXPECT_LT(lamp["upright"].get<float>(), 0.9f) << "it fell over";
    EXPECT_GT(lamp["position"][1].get<float>(), -0.5f) << "it lies on the street, not under it";
    const nlohmann::json& other = r["props"]["Lamp Post 2"];
    EXPECT_EQ(other["dynamic"], false) << "the post across the promenade was not touched";
    EXPECT_FLOAT_EQ(other["fromRest"].get<float>(), 0.f);
}

TEST(StreetProps, AKnockedPostStandsAtItsPlaceAgainWhenItsSectorComesBack) {
    int rc = -1;
    // Kicked, then the hero goes to the far north end of the avenue and comes back down.
    const nlohmann::json r =
        RunGame(900, std::string(kBesideTheLamp) + " --cheat Teleport@3:0,266 --cheat Teleport@8:-9.4,20", rc);
    ASSERT_EQ(rc, 0);
    ASSERT_LT(r["hero"]["position"][2].get<float>(), 30.f) << "the hero came back";
    const nlohmann::json& lamp = r["props"]["Lamp Post 1"];
    EXPECT_EQ(lamp["active"], true);
    EXPECT_EQ(lamp["dynamic"], false);
    EXPECT_EQ(lamp["body"], false);
    EXPECT_NEAR(lamp["fromRest"].get<float>(), 0.f, 1e-3f);
    EXPECT_NEAR(lamp["upright"].get<float>(), 1.f, 1e-4f);
}

} // namespace
