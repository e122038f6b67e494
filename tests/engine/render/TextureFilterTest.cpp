// A fine pattern far away: with mip levels it reads as its average, without them as noise of its texels.
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, AFarCheckerboardWithMipLevelsReadsAsItsAverageGrey) {
    // One-texel black and white squares on two boxes seen from so far that a pixel covers dozens of them:
    // the left one's texture has mip levels, the right one's not.
    std::vector<uint8_t> checker(256 * 256 * 4, 255);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if ((x + y) % 2) std::fill_n(checker.begin() + (y * 256 + x) * 4, 3, 0);
    MakeCamera();
    for (bool mipmaps : {true, false}) {
        MeshRenderer* box = MakeBox({mipmaps ? -8.f : 8.f, 0, 40}, Color::White(), "Unlit", 8.f);
        box->sharedMaterial->mainTexture = std::make_shared<Texture2D>(256, 256, checker);
        box->sharedMaterial->mainTexture->mipmaps = mipmaps;
    }
    Frame();
    auto greyAround = [&](int cx) {
        int grey = 0;
        for (int y = kHeight / 2 - 1; y <= kHeight / 2 + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x)
                grey += std::abs(At(x, y).r - 128) < 24;
        return grey;
    };
    const int offset = 8; // 8 m to the side at 40 m: 46 m of view over 48 rows
    EXPECT_EQ(greyAround(kWidth / 2 - offset), 9) << At(kWidth / 2 - offset, kHeight / 2);
    EXPECT_LT(greyAround(kWidth / 2 + offset), 9) << "without mip levels the pattern should alias";
}

} // namespace
} // namespace Engine::Testing
