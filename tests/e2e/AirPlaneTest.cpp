// The plane in the real game: the hero starts at its controls, Left Shift opens the throttle and it runs
// down the runway on its wheels, W pulls it up, and in the air the mouse fires the minigun and G the
// rockets; the picture shows the plane from behind against the sky.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct Flight {
    int exitCode = -1;
    nlohmann::json plane;
    Image shot;
    std::string log;
};

Flight Fly(int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-plane");
    const auto report = profile / "report.json";
    const auto shot = profile / "shot.png";
    Flight f;
    f.exitCode = RunHeadless("--scene PlaneTrial --frames " + std::to_string(frames) +
                                 " --input input/scripts/plane-flight.json --report '" + report.string() +
                                 "' --screenshot '" + shot.string() + "'",
                             profile)
                     .exitCode;
    const nlohmann::json r = ReadJson(report);
    if (r.is_object() && r.contains("air")) f.plane = r["air"]["Plane"];
    f.shot = LoadPng(shot);
    f.log = ReadFile(profile / "vantage.log");
    if (f.exitCode == 0) std::filesystem::remove_all(profile);
    return f;
}

// Shares of the plane's yellow paint in the middle of the picture (the throttle's fill at the edge is
// yellow too) and of sky-blue pixels.
void Shares(const Image& img, float& paint, float& sky) {
    int y1 = 0, s = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const unsigned char* p = img.At(x, y);
            const bool middle = x > img.width / 4 && x < img.width * 3 / 4;
            if (middle && p[0] > 120 && p[1] > 80 && p[2] < 90 && p[0] > p[2] + 60) ++y1;
            if (p[2] > 180 && p[2] > p[0] + 20) ++s;
        }
    const float n = static_cast<float>(std::max(1, img.width * img.height));
    paint = static_cast<float>(y1) / n;
    sky = static_cast<float>(s) / n;
}

TEST(AirPlane, RunsDownTheRunwayOnItsWheelsWithoutLiftingAlone) {
    const Flight f = Fly(600); // 10 s: the throttle open since 0.5 s, no stick
    ASSERT_EQ(f.exitCode, 0) << f.log;
    ASSERT_TRUE(f.plane.is_object()) << "no plane in the report";
    EXPECT_EQ(f.plane["flown"], true);
    EXPECT_EQ(f.plane["initialized"], true);
    EXPECT_GT(f.plane["thrust"].get<float>(), 0.9f) << "Left Shift opened the throttle";
    EXPECT_GT(f.plane["speed"].get<float>(), 25.f) << "gathered speed";
    EXPECT_LT(f.plane["position"][1].get<float>(), 2.f) << "still on the runway";
    EXPECT_GT(f.plane["position"][2].get<float>(), -560.f) << "ran along it";
}

TEST(AirPlane, TakesOffAfterTheRunGainsHeightAndFiresBothGuns) {
    const Flight f = Fly(1200);
    ASSERT_EQ(f.exitCode, 0) << f.log;
    ASSERT_TRUE(f.plane.is_object()) << "no plane in the report";
    EXPECT_EQ(f.plane["grounded"], false);
    EXPECT_GT(f.plane["position"][1].get<float>(), 20.f) << "climbed after W";
    const nlohmann::json& guns = f.plane["guns"];
    ASSERT_TRUE(guns.is_object());
    EXPECT_LT(guns["minigunCartridge"].get<int>(), guns["minigunCapacity"].get<int>()) << "the minigun fired";
    EXPECT_LT(guns["launcherCartridge"].get<int>(), guns["launcherCapacity"].get<int>()) << "rockets left";
    ASSERT_GT(f.shot.width, 0);
    float paint = 0.f, sky = 0.f;
    Shares(f.shot, paint, sky);
    EXPECT_GT(paint, 0.003f) << "the plane is in view";
    EXPECT_GT(sky, 0.3f) << "up in the open sky";
}

} // namespace
