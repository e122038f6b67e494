#pragma once
// Pixel data the UI draws from, independent of GL: the batcher uploads a texture when its version changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Texture2D {
public:
    Texture2D(int width, int height, int channels);
    // RGBA8 (4 channels) or coverage (1 channel, drawn as white with that alpha). Top row first.
    static std::shared_ptr<Texture2D> FromRgba(int width, int height, const uint8_t* rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Call after changing pixels so the next draw uploads them.
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    // Unique for the process; the batcher keys its GL textures on it.
    uint64_t id() const { return id_; }

    // A GL texture made elsewhere (a render texture): drawn as it is, never uploaded.
    uint32_t externalGlTexture = 0;

private:
    int width_, height_, channels_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    uint64_t id_;
};

// A rectangle of a texture, with borders for nine-slice drawing (pixels: left, bottom, right, top).
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect; // pixels, origin bottom-left
    Vector4 border{0, 0, 0, 0};

    // Texture coordinates of a point given as a fraction of the sprite rectangle (v up).
    Vector2 Uv(Vector2 fraction) const;
    Vector2 size() const { return {rect.width, rect.height}; }

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture);
};

// PNG (or anything stb_image reads) under the assets folder; throws AssetError naming the file.
std::shared_ptr<Sprite> LoadSpriteAsset(const std::string& relativePath);
// Makes Resources::Load<Sprite>(path) work.
void RegisterSpriteLoader();

} // namespace Engine
