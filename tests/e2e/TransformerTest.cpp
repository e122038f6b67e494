// The transforming hero in the real game: the Transform key (Y) turns him into his car, which he then
// drives, and a second press turns him back into the robot, as tall as before and standing where the car
// was; the pictures show the yellow car, then the hero without it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct Change {
    int exitCode = -1;
    nlohmann::json robot;
    Image shot;
    std::string log;
};

Change RunTrial(int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-transformer");
    const auto report = profile / "report.json";
    const auto shot = profile / "shot.png";
    Change c;
    c.exitCode = RunHeadless("--scene TransformerTrial --frames " + std::to_string(frames) +
                                 " --input input/scripts/transformer-change.json --report '" + report.string() +
                                 "' --screenshot '" + shot.string() + "'",
                             profile)
                     .exitCode;
    const nlohmann::json r = ReadJson(report);
    if (r.is_object() && r.contains("transformers")) c.robot = r["transformers"]["Hero"];
    c.shot = LoadPng(shot);
    c.log = ReadFile(profile / "vantage.log");
    if (c.exitCode == 0) std::filesystem::remove_all(profile);
    return c;
}

// Share of the car form's yellow paint in the picture.
float YellowShare(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const unsigned char* p = img.At(x, y);
            if (p[0] > 180 && p[1] > 140 && p[2] < 80) ++n;
        }
    return static_cast<float>(n) / static_cast<float>(std::max(1, img.width * img.height));
}

void ExpectVector(const nlohmann::json& v, float x, float y, float z, const char* what) {
    ASSERT_TRUE(v.is_array()) << what;
    EXPECT_NEAR(v[0].get<float>(), x, 1e-3f) << what;
    EXPECT_NEAR(v[1].get<float>(), y, 1e-3f) << what;
    EXPECT_NEAR(v[2].get<float>(), z, 1e-3f) << what;
}

TEST(Transformer, TheKeyTurnsTheHeroIntoHisCar) {
    const Change c = RunTrial(360); // Y at 1 s (and again at 1.4 s, ignored); the change takes 3.84 s
    ASSERT_EQ(c.exitCode, 0) << c.log;
    ASSERT_TRUE(c.robot.is_object()) << "no transformer in the report";
    EXPECT_EQ(c.robot["form"], "Car");
    EXPECT_EQ(c.robot["started"], 1) << "the second press came during the change";
    EXPECT_EQ(c.robot["insideCar"], true);
    EXPECT_EQ(c.robot["robotShown"], false);
    ASSERT_TRUE(c.robot["car"].is_object());
    EXPECT_EQ(c.robot["car"]["driven"], true);
    EXPECT_FLOAT_EQ(c.robot["car"]["health"].get<float>(), c.robot["health"].get<float>()) << "one health";
    ASSERT_GT(c.shot.width, 0);
    EXPECT_GT(YellowShare(c.shot), 0.05f) << "the car is in view";
}

TEST(Transformer, ASecondPressTurnsHimBackKeepingHisSize) {
    const Change c = RunTrial(660); // Y again at 6.5 s; back on his feet 3.54 s later
    ASSERT_EQ(c.exitCode, 0) << c.log;
    ASSERT_TRUE(c.robot.is_object()) << "no transformer in the report";
    EXPECT_EQ(c.robot["form"], "Robot");
    EXPECT_EQ(c.robot["transforming"], false);
    EXPECT_EQ(c.robot["started"], 2);
    EXPECT_EQ(c.robot["refused"], 0);
    EXPECT_EQ(c.robot["insideCar"], false);
    EXPECT_EQ(c.robot["robotShown"], true);
    EXPECT_TRUE(c.robot["car"].is_null()) << "the car form went back";
    ExpectVector(c.robot["scale"], 1.f, 1.f, 1.f, "the hero's size");
    ExpectVector(c.robot["boxSize"], 1.8f, 1.3f, 4.4f, "the box's authored size");
    EXPECT_NEAR(c.robot["position"][1].get<float>(), 0.f, 0.1f) << "on his feet on the ground";
    EXPECT_LT(std::abs(c.robot["position"][0].get<float>()), 1.f) << "where the car was";
    EXPECT_LT(std::abs(c.robot["position"][2].get<float>()), 1.f) << "where the car was";
    ASSERT_GT(c.shot.width, 0);
    EXPECT_LT(YellowShare(c.shot), 0.01f) << "no car left in view";
}

} // namespace
