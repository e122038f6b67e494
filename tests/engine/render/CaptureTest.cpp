/*
 * Saves a rendered frame as a PNG, loads it again with stb_image and compares it with the pixels
 * the fixture read back. A second test checks that writing fails, with one logged error per call,
 * for a bad folder or too few pixels.
 */
#include <filesystem>

#include <stb/stb_image.h>

#include "engine/render/ScreenCapture.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, ScreenshotIsAnUprightPngOfTheFrame) {
    MakeCamera({0, 0, 0}, Color(0, 0, 1));
    MakeBox({0, 2, 5}, Color(1, 0, 0), "Unlit", 2.f); // upper part of the view only
    Frame();
    const auto folder = MakeTempFolder("render-capture");
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));

    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives RGBA whatever the file stores; n receives the file's own count,
    // so the stride below must be 4 and not n.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    auto px = [&](int x, int y) {
        const stbi_uc* p =
            data + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Near(px(kWidth / 2, kHeight / 4), 255, 0, 0)) << px(kWidth / 2, kHeight / 4);
    EXPECT_TRUE(Near(px(kWidth / 2, kHeight - 3), 0, 0, 255)) << px(kWidth / 2, kHeight - 3);
    int same = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            same += Near(px(x, y), At(x, y).r, At(x, y).g, At(x, y).b, 0);
    // With a tolerance of 0, a single differing pixel, or rows in another order, fails the test.
    EXPECT_EQ(same, w * h);
    stbi_image_free(data);
    std::filesystem::remove_all(folder);
}

TEST(ScreenCaptureFile, RefusesMissingPixelsAndUnwritablePaths) {
    LogCapture log;
    // Two by two RGBA pixels need 16 bytes, so this buffer is complete and only the path can fail.
    EXPECT_FALSE(ScreenCapture::WritePng("/nonexistent-folder/x.png", 2, 2, std::vector<uint8_t>(16, 0)));
    EXPECT_FALSE(ScreenCapture::WritePng("/tmp/x.png", 2, 2, std::vector<uint8_t>(3, 0)));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

} // namespace
} // namespace Engine::Testing
