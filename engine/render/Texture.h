#pragma once
// A 2D RGBA texture from a PNG asset or from pixels in memory.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Gl.h"

namespace Engine {

class Texture2D {
public:
    Texture2D(int width, int height, std::vector<uint8_t> rgba); // top row first
    // PNG (or any format stb_image reads) under assets/; throws AssetError.
    static std::shared_ptr<Texture2D> Load(const std::string& assetPath);
    // Wider or taller images are refused (what phone-class graphics take, and a bound on what a header can
    // make the decoder allocate).
    static constexpr int kLargestSide = 4096;
    // The same from a file's bytes; `name` is the file the errors name.
    static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, const std::string& name);
    static std::shared_ptr<Texture2D> White();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixels(std::vector<uint8_t> rgba);
    bool bilinear = true;
    bool repeat = true;
    // Smaller copies for surfaces seen from afar, so a fine pattern (windows, paving) fades to its average
    // instead of shimmering; set before the first bind.
    bool mipmaps = false;

    void Bind(int unit);

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    bool dirty_ = true;
    Gl::Texture texture_;
};

} // namespace Engine
