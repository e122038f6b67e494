// The helicopter in the real game: the hero starts at its controls, the rotors spin up for ten seconds after
// he settles in, space lifts it, W pushes it forward, the mouse fires the minigun and G the rockets; the
// picture shows the craft's rotor over open sky.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct Flight {
    int exitCode = -1;
    nlohmann::json heli;
    Image shot;
    std::string log;
};

Flight Fly(int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-heli");
    const auto report = profile / "report.json";
    const auto shot = profile / "shot.png";
    Flight f;
    f.exitCode = RunHeadless("--scene HelicopterTrial --frames " + std::to_string(frames) +
                                 " --input input/scripts/helicopter-flight.json --report '" + report.string() +
                                 "' --screenshot '" + shot.string() + "'",
                             profile)
                     .exitCode;
    const nlohmann::json r = ReadJson(report);
    if (r.is_object() && r.contains("air")) f.heli = r["air"]["Helicopter"];
    f.shot = LoadPng(shot);
    f.log = ReadFile(profile / "vantage.log");
    if (f.exitCode == 0) std::filesystem::remove_all(profile);
    return f;
}

// Shares of dark pixels (the rotor and mast) and of sky-blue ones.
void Shares(const Image& img, float& dark, float& sky) {
    int d = 0, s = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const unsigned char* p = img.At(x, y);
            if (p[0] < 50 && p[1] < 50 && p[2] < 50) ++d;
            if (p[2] > 180 && p[2] > p[0] + 20) ++s;
        }
    const float n = static_cast<float>(std::max(1, img.width * img.height));
    dark = static_cast<float>(d) / n;
    sky = static_cast<float>(s) / n;
}

TEST(AirHelicopter, StaysOnTheGroundWhileTheRotorsSpinUp) {
    const Flight f = Fly(600); // 10 s: seated at 5 s, rotors at about 5
    ASSERT_EQ(f.exitCode, 0) << f.log;
    ASSERT_TRUE(f.heli.is_object()) << "no helicopter in the report";
    EXPECT_EQ(f.heli["flown"], true);
    EXPECT_EQ(f.heli["initialized"], true);
    EXPECT_EQ(f.heli["avaibleToFly"], false);
    EXPECT_GT(f.heli["blades"].get<float>(), 3.f);
    EXPECT_LT(f.heli["blades"].get<float>(), 7.f);
    EXPECT_LT(f.heli["position"][1].get<float>(), 0.5f) << "space is held, but the rotors are slow";
}

TEST(AirHelicopter, LiftsFliesForwardAndFiresBothGuns) {
    const Flight f = Fly(1500);
    ASSERT_EQ(f.exitCode, 0) << f.log;
    ASSERT_TRUE(f.heli.is_object()) << "no helicopter in the report";
    EXPECT_EQ(f.heli["avaibleToFly"], true);
    EXPECT_EQ(f.heli["grounded"], false);
    const float height = f.heli["position"][1].get<float>();
    EXPECT_GT(height, 50.f) << "climbed while space was held";
    EXPECT_LE(height, 202.f) << "never above the ceiling";
    const float moved = std::hypot(f.heli["position"][0].get<float>(), f.heli["position"][2].get<float>());
    EXPECT_GT(moved, 10.f) << "W pushed it away from the pad";
    const nlohmann::json& guns = f.heli["guns"];
    ASSERT_TRUE(guns.is_object());
    EXPECT_LT(guns["minigunCartridge"].get<int>(), guns["minigunCapacity"].get<int>()) << "the minigun fired";
    EXPECT_LT(guns["launcherCartridge"].get<int>(), guns["launcherCapacity"].get<int>()) << "rockets left";
    ASSERT_GT(f.shot.width, 0);
    float dark = 0.f, sky = 0.f;
    Shares(f.shot, dark, sky);
    EXPECT_GT(dark, 0.02f) << "the rotor is in view";
    EXPECT_GT(sky, 0.5f) << "up in the open sky, no ground in view";
}

} // namespace
