// The city's traffic through the real game: twenty seconds after the start the sectors around the standing
// hero hold cars and pedestrians within the targets, none of them put inside the camera's near sector.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

float FlatDistance(const nlohmann::json& a, const nlohmann::json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>(), dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

TEST(Traffic, AfterTwentySecondsTheSectorsAroundTheHeroHoldTrafficWithinTheTargets) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-traffic");
    const auto report = profile / "report.json";
    const GameRun run = RunHeadless("--scene Game --frames 1200 --report '" + report.string() + "'", profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    const nlohmann::json r = ReadJson(report);
    ASSERT_TRUE(r.is_object());
    const nlohmann::json& t = r["traffic"];
    ASSERT_TRUE(t.is_object());
    EXPECT_EQ(t["maxVehicles"], 6) << "the low quality's targets";
    EXPECT_EQ(t["maxPedestrians"], 6);
    EXPECT_GE(t["vehicles"].get<int>(), 1);
    EXPECT_LE(t["vehicles"].get<int>(), t["maxVehicles"].get<int>());
    EXPECT_GE(t["pedestrians"].get<int>(), 1);
    EXPECT_LE(t["pedestrians"].get<int>(), t["maxPedestrians"].get<int>());
    EXPECT_EQ(t["cars"].size(), t["vehicles"].get<size_t>());
    const float near = t["nearDistance"].get<float>();
    const nlohmann::json& camera = r["camera"]["position"];
    for (const auto& car : t["cars"]) EXPECT_GT(FlatDistance(car["spawnedFrom"], camera), near - 2.f) << car.dump();
    std::filesystem::remove_all(profile);
}
