// The helicopter's on-screen panel in the real game, worked by fingers only: the hero starts at the
// controls, a finger holds the lift stick up through the spin-up and the climb, another taps the rockets
// button, and the picture shows the panel over the sky with its reload gauge.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct PanelRun {
    int exitCode = -1;
    nlohmann::json report;
    Image shot;
    std::string log;
};

PanelRun Fly(int frames) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-copter-panel");
    const auto report = profile / "report.json";
    const auto shot = profile / "shot.png";
    PanelRun r;
    r.exitCode = RunHeadless("--scene CopterPanel --frames " + std::to_string(frames) +
                                 " --input input/scripts/copter-panel-touch.json --report '" + report.string() +
                                 "' --screenshot '" + shot.string() + "'",
                             profile)
                     .exitCode;
    r.report = ReadJson(report);
    r.shot = LoadPng(shot);
    r.log = ReadFile(profile / "vantage.log");
    if (r.exitCode == 0) std::filesystem::remove_all(profile);
    return r;
}

// Share of the rectangle (top-left pixel coordinates on a 1280 x 720 screen, scaled to the picture) whose
// pixels pass the test.
template <class F> float ShareIn(const Image& img, int x0, int y0, int x1, int y1, F pass) {
    const float sx = static_cast<float>(img.width) / 1280.f, sy = static_cast<float>(img.height) / 720.f;
    int n = 0, hits = 0;
    for (int y = static_cast<int>(y0 * sy); y < static_cast<int>(y1 * sy); ++y)
        for (int x = static_cast<int>(x0 * sx); x < static_cast<int>(x1 * sx); ++x) {
            ++n;
            if (pass(img.At(x, y))) ++hits;
        }
    return n ? static_cast<float>(hits) / static_cast<float>(n) : 0.f;
}

TEST(CopterPanel, FingersOnThePanelLiftTheHelicopterAndFireItsRockets) {
    const PanelRun r = Fly(1500);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    ASSERT_TRUE(r.report.is_object());
    const nlohmann::json& controls = r.report["controls"];
    ASSERT_TRUE(controls.is_object());
    EXPECT_EQ(controls["panel"], "Copter");
    EXPECT_EQ(controls["touchWidgets"], true) << "a finger is on the screen";

    const nlohmann::json& heli = r.report["air"]["Helicopter"];
    ASSERT_TRUE(heli.is_object()) << "no helicopter in the report";
    EXPECT_EQ(heli["grounded"], false);
    EXPECT_GT(heli["position"][1].get<float>(), 50.f) << "the lift stick, held up, climbed it";
    const nlohmann::json& guns = heli["guns"];
    ASSERT_TRUE(guns.is_object());
    EXPECT_LT(guns["launcherCartridge"].get<int>(), guns["launcherCapacity"].get<int>())
        << "the rockets button fired";
    EXPECT_EQ(guns["minigunCartridge"], guns["minigunCapacity"]) << "nobody touched the minigun's button";

    ASSERT_GT(r.shot.width, 0);
    // The reload gauge, 110 x 14 around (1150, 400): opaque orange over whatever lies behind.
    const float gauge = ShareIn(r.shot, 1100, 396, 1200, 404, [](const unsigned char* p) {
        return p[0] > 200 && p[1] > 150 && p[2] < 120;
    });
    EXPECT_GT(gauge, 0.8f) << "the reload gauge is drawn, loaded again";
    // Outside the panel's widgets, the open sky is as blue as ever.
    const float sky = ShareIn(r.shot, 500, 620, 780, 700, [](const unsigned char* p) { return p[2] > p[0] + 20; });
    EXPECT_GT(sky, 0.9f);
    // The minigun's button tints the sky behind it red.
    const float tinted = ShareIn(r.shot, 1110, 440, 1190, 500, [](const unsigned char* p) { return p[0] > p[2]; });
    EXPECT_GT(tinted, 0.8f) << "the fire button is drawn";
}

} // namespace
