#include "engine/render/Texture.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include <stb/stb_image.h>

#include "engine/persist/Resources.h"

namespace Engine {

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255);
}

void Texture2D::SetPixels(std::vector<uint8_t> rgba) {
    pixels_ = std::move(rgba);
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255);
    dirty_ = true;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& assetPath) {
    const std::optional<std::string> bytes = Resources::LoadText(assetPath);
    if (!bytes) throw AssetError(assetPath, assetPath + ": cannot read image: the file cannot be read");
    return Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, assetPath);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw AssetError(name, name + ": cannot read image: the file is too large");
    // The game's images are PNG files; the decoder's other formats are kept away from outside data (its PNM
    // header reader overflows on a long number).
    static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < sizeof kPngSignature ||
        !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        throw AssetError(name, name + ": cannot read image: it is not a PNG file");
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The decoder allocates what the header claims before reading any pixel: 26 bytes may ask for 2 GB.
    if (stbi_info_from_memory(bytes.data(), length, &w, &h, &channels) &&
        (w > kLargestSide || h > kLargestSide))
        throw AssetError(name, name + ": cannot read image: it is " + std::to_string(w) + " x " +
                                   std::to_string(h) + ", larger than the largest texture (" +
                                   std::to_string(kLargestSide) + " a side)");
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!data) throw AssetError(name, name + ": cannot read image: " + stbi_failure_reason());
    // A bare header ("P5") decodes to an image without a pixel.
    if (w <= 0 || h <= 0) {
        stbi_image_free(data);
        throw AssetError(name, name + ": cannot read image: it has no pixels");
    }
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return std::make_shared<Texture2D>(w, h, std::move(pixels));
}

std::shared_ptr<Texture2D> Texture2D::White() {
    static const std::shared_ptr<Texture2D> white =
        std::make_shared<Texture2D>(1, 1, std::vector<uint8_t>(4, 255));
    return white;
}

void Texture2D::Bind(int unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!texture_.valid()) {
        texture_ = Gl::MakeTexture();
        dirty_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    if (!dirty_) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Our pixels run top row first; GL's texture origin is the bottom row, so flip on upload
    // to keep uv (0, 0) at the bottom-left of the image.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> flipped(pixels_.size());
    for (int y = 0; y < height_; ++y)
        std::copy_n(pixels_.data() + static_cast<size_t>(y) * row, row,
                    flipped.data() + static_cast<size_t>(height_ - 1 - y) * row);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const GLint filter = bilinear ? GL_LINEAR : GL_NEAREST;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? (bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    dirty_ = false;
}

} // namespace Engine
