// A car driven into a street lamp post in the real game: the hero sits at the wheel from the start, the
// throttle is held through the input layer, and the post the car runs into is a free body afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

TEST(LampPost, ACarDrivenIntoItKnocksItLoose) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-lamp-post");
    const auto report = profile / "report.json";
    // The sedan stands 35 m short of the post, facing it; W from 0.5 s to 6 s.
    const int rc = RunHeadless("--scene LampPostCourse --frames 400 --input input/scripts/drive-into-lamp-post.json "
                               "--report '" + report.string() + "'",
                               profile)
                       .exitCode;
    ASSERT_EQ(rc, 0) << "see " << profile / "out.log";
    const nlohmann::json r = ReadJson(report);
    ASSERT_FALSE(r.is_discarded());

    const nlohmann::json& car = r["vehicle"]["last"];
    EXPECT_EQ(r["vehicle"]["inVehicle"], true);
    EXPECT_EQ(car["driven"], true);
    EXPECT_GT(car["position"][2].get<float>(), 45.f) << "the car went past the post's place";

    const nlohmann::json& lamp = r["props"]["Lamp Post 1"];
    EXPECT_EQ(lamp["dynamic"], true);
    EXPECT_EQ(lamp["body"], true);
    EXPECT_GT(lamp["fromRest"].get<float>(), 2.f) << "the post was carried off its base";
    EXPECT_GT(lamp["position"][1].get<float>(), -0.5f) << "it lies on the street, not under it";
    if (!testing::Test::HasFailure()) std::filesystem::remove_all(profile);
}

} // namespace
