// A hostile robot car in the real game: on the chase scene a transformer car comes down the street at a
// hero who stands still, stops next to him and turns into a robot that goes for him; the count of
// transformers on the streets stays one throughout, handed from the car to the robot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct ChaseRun {
    int exitCode = -1;
    nlohmann::json chase;
    std::string log;
    Image shot;
};

ChaseRun RunChase(int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-transformer-chase");
    const auto report = profile / "report.json";
    const auto shot = profile / "shot.png";
    ChaseRun c;
    c.exitCode = RunHeadless("--scene TransformerChase --frames " + std::to_string(frames) + " --report '" +
                                 report.string() + "' --screenshot '" + shot.string() + "'",
                             profile)
                     .exitCode;
    const nlohmann::json r = ReadJson(report);
    if (r.is_object() && r.contains("transformerChase")) c.chase = r["transformerChase"];
    c.log = ReadLog(profile);
    c.shot = LoadPng(shot);
    if (c.exitCode == 0) std::filesystem::remove_all(profile);
    return c;
}

// Two seconds in: the car is on its way, no robot yet.
TEST(TransformerChase, AHostileCarSetsOffAfterTheHero) {
    const ChaseRun c = RunChase(120);
    ASSERT_EQ(c.exitCode, 0) << c.log;
    ASSERT_TRUE(c.chase.is_object()) << "no transformer chase in the report";
    ASSERT_EQ(c.chase["cars"].size(), 1u) << c.chase.dump();
    EXPECT_EQ(c.chase["cars"][0]["working"], true);
    EXPECT_LT(c.chase["cars"][0]["toHero"].get<float>(), 69.f) << "on its way: " << c.chase.dump();
    EXPECT_TRUE(c.chase["robots"].empty()) << c.chase.dump();
    EXPECT_EQ(c.chase["count"], 1);
}

// Twenty seconds in: the car is gone, and next to the hero stands the robot it was, after him.
TEST(TransformerChase, NextToAStillHeroTheCarBecomesARobotThatGoesForHim) {
    const ChaseRun c = RunChase(1200);
    ASSERT_EQ(c.exitCode, 0) << c.log;
    ASSERT_TRUE(c.chase.is_object()) << "no transformer chase in the report";
    EXPECT_TRUE(c.chase["cars"].empty()) << "the car went into the robot: " << c.chase.dump();
    ASSERT_EQ(c.chase["robots"].size(), 1u) << c.chase.dump();
    const nlohmann::json& robot = c.chase["robots"][0];
    EXPECT_EQ(robot["form"], "Robot");
    EXPECT_EQ(robot["transforming"], false);
    EXPECT_EQ(robot["hostile"], true);
    EXPECT_EQ(robot["targetsHero"], true);
    EXPECT_TRUE(robot["controller"] == "Smart" || (robot["controller"] == "Waiting" && robot["fakeAiming"] == true))
        << robot.dump();
    EXPECT_LT(robot["toHero"].get<float>(), 25.f) << robot.dump();
    EXPECT_GT(robot["health"].get<float>(), 0.f);
    EXPECT_EQ(c.chase["count"], 1) << "the robot holds the car's place";
    EXPECT_GT(c.shot.width, 0);
}

} // namespace
