#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/persist/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

std::vector<uint8_t> Bytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Texture, PngBytesDecodeToRgbaRowsAndBadBytesNameTheFile) {
    // The fuzzer's seed: a 2x2 RGBA image, red, half-transparent green / blue, clear white.
    const auto png = Bytes("tests/fuzz/png/corpus/rgba-2x2.png");
    ASSERT_FALSE(png.empty());
    auto texture = Texture2D::Decode(png, "textures/small.png");
    ASSERT_EQ(texture->width(), 2);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_EQ(std::vector<uint8_t>(texture->pixels().begin(), texture->pixels().begin() + 8),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 128}));

    std::vector<uint8_t> cut(png.begin(), png.begin() + 40);
    // Not PNG: a PNM header whose number overflows the decoder's reader, and a bare one.
    std::vector<uint8_t> pnm = {'P', '5'};
    pnm.insert(pnm.end(), 38, '3');
    for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 'p', 'e'}, cut, pnm,
                              std::vector<uint8_t>{'P', '5'}}) {
        try {
            Texture2D::Decode(bytes, "textures/bad.png");
            ADD_FAILURE() << bytes.size() << " bytes decoded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("textures/bad.png: cannot read image"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(Texture2D::Load("textures/none.png"), AssetError);
}

// A header claiming a huge image once had the decoder allocate gigabytes for a file of a few bytes.
TEST(Texture, AnImageLargerThanTheLargestTextureIsRefusedBeforeDecoding) {
    auto png = Bytes("tests/fuzz/png/corpus/rgba-2x2.png");
    ASSERT_GE(png.size(), 24u);
    const uint32_t width = Texture2D::kLargestSide + 1;
    for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i)); // IHDR width
    try {
        Texture2D::Decode(png, "textures/huge.png");
        ADD_FAILURE() << "decoded";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("textures/huge.png: cannot read image: it is 4097 x 2"), std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace Engine
