// The hero on the game scene, driven by a scripted input file: walk, sprint, run right, walk on, jump.
// The run reports where the hero and the camera ended up, and its last frame is a screenshot.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

// Fourteen seconds at 60 frames a second: the script ends at 9.6 s, the rest lets the hero land and the
// camera settle.
constexpr const char* kWalkArgs = "--scene Game --frames 840 --input input/scripts/hero-walk.json";

float Yaw(const nlohmann::json& v) { return std::atan2(v[0].get<float>(), v[2].get<float>()) * 57.29578f; }

float AngleBetween(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.f);
    return d > 180.f ? 360.f - d : d;
}

} // namespace

TEST(HeroWalk, TheScriptedHeroWalksTheCityAndTheCameraFollowsBehind) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-hero");
    const auto report = profile / "report.json";
    const auto shot = profile / "hero.png";
    const GameRun run = RunHeadless(std::string(kWalkArgs) + " --report '" + report.string() +
                                        "' --screenshot '" + shot.string() + "'",
                                    profile);
    ASSERT_EQ(run.exitCode, 0) << "see " << (profile / "out.log");
    const nlohmann::json r = ReadJson(report);
    ASSERT_TRUE(r.is_object()) << "no report at " << report;
    EXPECT_EQ(r["scene"], "Game");
    ASSERT_TRUE(r["hero"].is_object());
    ASSERT_TRUE(r["camera"].is_object());

    const auto& hero = r["hero"];
    const auto& p = hero["position"];
    // 4.5 s up the avenue (+z, the last 1.5 s sprinting), 1.5 s to the right while the camera swings
    // after the hero, then 1.5 s along the camera's new heading and a jump: the hero stands on the street
    // right of and beyond where he started.
    EXPECT_GT(p[0].get<float>(), 8.f);
    EXPECT_LT(p[0].get<float>(), 20.f);
    EXPECT_GT(p[2].get<float>(), 18.f);
    EXPECT_LT(p[2].get<float>(), 34.f);
    EXPECT_NEAR(p[1].get<float>(), 0.f, 0.05f);
    EXPECT_EQ(hero["moveState"], "Default");
    EXPECT_EQ(hero["animState"], "Move");
    EXPECT_EQ(hero["onGround"], true);
    EXPECT_EQ(hero["active"], true);
    EXPECT_EQ(hero["dead"], false);
    // Turned right by the swing, not back toward the start.
    const float heroYaw = Yaw(hero["forward"]);
    EXPECT_GT(heroYaw, 20.f);
    EXPECT_LT(heroYaw, 90.f);

    const auto& cam = r["camera"];
    EXPECT_EQ(cam["mode"], "ThirdPersonBig");
    // The on-foot orbit: 3.2 m behind a point 1.5 m above the hero's feet, give or take the follow lag.
    EXPECT_GT(cam["distance"].get<float>(), 3.f);
    EXPECT_LT(cam["distance"].get<float>(), 4.5f);
    // Seen from behind: the camera looks the way the hero faces.
    EXPECT_LT(AngleBetween(cam["heading"].get<float>(), heroYaw), 10.f);

    // The last frame shows the hero's red suit in the middle of the picture.
    const Image img = LoadPng(shot);
    ASSERT_GT(img.width, 0);
    int suit = 0;
    for (int y = img.height / 4; y < img.height * 3 / 4; ++y)
        for (int x = img.width / 3; x < img.width * 2 / 3; ++x) {
            const unsigned char* px = img.At(x, y);
            if (px[0] > 120 && px[1] < 70 && px[2] < 70) ++suit;
        }
    EXPECT_GT(suit, 200) << "the hero is not in front of the camera";
    std::filesystem::remove_all(profile);
}
