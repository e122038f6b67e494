#include <gtest/gtest.h>

#include <cmath>

#include "RunOutput.h"

using namespace Vantage::Testing;

TEST(FirstLook, HeadlessScreenshotShowsSkyCityAndText) {
    auto profile = Engine::Testing::MakeTempFolder("vantage-e2e");
    auto png = profile / "first.png";
    GameRun run = RunHeadless("--frames 3 --scene FirstLook --screenshot '" + png.string() + "'", profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    Image img = LoadPng(png);
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);

    // The sky is the fog colour (0.62, 0.74, 0.86).
    const unsigned char* sky = img.At(640, 150);
    EXPECT_NEAR(sky[0], 158, 4);
    EXPECT_NEAR(sky[1], 189, 4);
    EXPECT_NEAR(sky[2], 219, 4);

    // The title's white glyphs stand in the top-left corner.
    int white = 0;
    for (int y = 15; y < 70; ++y)
        for (int x = 20; x < 420; ++x) {
            const unsigned char* p = img.At(x, y);
            white += p[0] > 240 && p[1] > 240 && p[2] > 240;
        }
    EXPECT_GT(white, 500);

    // The button is its blue, the slider fill its yellow, the ground darker than the sky.
    const unsigned char* button = img.At(540, 660);
    EXPECT_GT(button[2], 180);
    EXPECT_LT(button[0], 80);
    const unsigned char* fill = img.At(1000, 668);
    EXPECT_GT(fill[0], 200);
    EXPECT_GT(fill[1], 150);
    EXPECT_LT(fill[2], 100);
    EXPECT_LT(img.At(640, 600)[2], sky[2]);
    std::filesystem::remove_all(profile);
}
