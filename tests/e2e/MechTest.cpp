// The two-legged mech in the real game: the hero starts at its controls, W walks it forward by its animation,
// the mouse fires both guns and G the launcher at a target ahead, whose health drops; the picture shows the
// mech's legs over the ground.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct Walk {
    int exitCode = -1;
    nlohmann::json mech;
    nlohmann::json target;
    Image shot;
    std::string log;
};

Walk RunTrial(int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-mech");
    const auto report = profile / "report.json";
    const auto shot = profile / "shot.png";
    Walk w;
    w.exitCode = RunHeadless("--scene MechTrial --frames " + std::to_string(frames) +
                                 " --input input/scripts/mech-walk-and-fire.json --report '" + report.string() +
                                 "' --screenshot '" + shot.string() + "'",
                             profile)
                     .exitCode;
    const nlohmann::json r = ReadJson(report);
    if (r.is_object() && r.contains("mech")) w.mech = r["mech"]["Mech"];
    if (r.is_object() && r.contains("targets")) w.target = r["targets"]["MechTarget"];
    w.shot = LoadPng(shot);
    w.log = ReadFile(profile / "vantage.log");
    if (w.exitCode == 0) std::filesystem::remove_all(profile);
    return w;
}

// Share of the mech's dark metal in the picture.
float DarkShare(const Image& img) {
    int d = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const unsigned char* p = img.At(x, y);
            if (p[0] < 60 && p[1] < 60 && p[2] < 60) ++d;
        }
    return static_cast<float>(d) / static_cast<float>(std::max(1, img.width * img.height));
}

TEST(Mech, StandsStillUntilTheStickMoves) {
    const Walk w = RunTrial(150); // 2.5 s: standing up, nothing pressed yet
    ASSERT_EQ(w.exitCode, 0) << w.log;
    ASSERT_TRUE(w.mech.is_object()) << "no mech in the report";
    EXPECT_EQ(w.mech["driven"], true);
    EXPECT_EQ(w.mech["animating"], true);
    EXPECT_NEAR(w.mech["position"][2].get<float>(), 0.f, 0.05f);
    ASSERT_TRUE(w.target.is_object());
    EXPECT_FLOAT_EQ(w.target["health"].get<float>(), 100.f);
}

TEST(Mech, WalksAMeasuredDistanceAndItsGunsHitTheTarget) {
    const Walk w = RunTrial(600); // W for 3 s at the walk's 2 m/s, then both fire buttons
    ASSERT_EQ(w.exitCode, 0) << w.log;
    ASSERT_TRUE(w.mech.is_object()) << "no mech in the report";
    const float z = w.mech["position"][2].get<float>();
    EXPECT_GT(z, 4.5f) << "walked forward";
    EXPECT_LT(z, 7.5f) << "no faster than its walk";
    EXPECT_NEAR(w.mech["position"][0].get<float>(), 0.f, 0.2f) << "straight ahead";
    EXPECT_NEAR(w.mech["position"][1].get<float>(), 0.f, 0.2f) << "on its feet";
    const nlohmann::json& guns = w.mech["guns"];
    ASSERT_TRUE(guns.is_object());
    EXPECT_LT(guns["gun1"]["cartridge"].get<int>(), guns["gun1"]["capacity"].get<int>());
    EXPECT_EQ(guns["gun1"]["cartridge"], guns["gun2"]["cartridge"]) << "both guns fire together";
    EXPECT_EQ(guns["launcher"]["cartridge"].get<int>(), 0) << "the launcher fired and reloads";
    EXPECT_LT(guns["reload"].get<float>(), 1.f) << "the reload gauge fills again";
    ASSERT_TRUE(w.target.is_object());
    EXPECT_LT(w.target["health"].get<float>(), 100.f) << "the target was hit";
    ASSERT_GT(w.shot.width, 0);
    EXPECT_GT(DarkShare(w.shot), 0.08f) << "the mech is in view";
}

} // namespace
