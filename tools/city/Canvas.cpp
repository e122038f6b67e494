/*
 * Paints an in-memory grid of float colours and saves it as an opaque PNG. Reads and writes of
 * pixels go through Get and Set, which treat coordinates outside the grid differently, so the
 * drawing methods can be given areas that overhang it. Grain takes its texture from hashed lattice
 * noise, so the same seed gives the same picture. Colours stay unclamped floats until WritePng
 * turns them into bytes.
 */
#include "tools/city/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScreenCapture.h"

namespace City {

float Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

float TiledNoise(float x, float y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int cx, int cy) {
        // The second modulo brings negative cells into range: with period 4, -1 gives -1, then 3,
        // then 3.
        auto wrap = [period](int v) { return ((v % period) + period) % period; };
        return Hash(wrap(cx), wrap(cy), seed);
    };
    // Smoothstep weights flatten the slope at cell borders, which hides the lattice.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

Rgb Canvas::Get(int x, int y) const {
    // Outside coordinates read the nearest edge pixel, whereas Set drops them.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Canvas::Set(int x, int y, const Rgb& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Canvas::Fill(int x0, int y0, int x1, int y1, const Rgb& c) {
    Blend(x0, y0, x1, y1, c, 1.f);
}

// x1 and y1 are exclusive: 0 to 2 covers pixels 0 and 1.
void Canvas::Blend(int x0, int y0, int x1, int y1, const Rgb& c, float amount) {
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x)
            Set(x, y, Rgb::Mix(Get(x, y), c, amount));
}

void Canvas::Grain(float cellsAcross, float amount, uint32_t seed) {
    const float scale = cellsAcross / static_cast<float>(width_);
    const int period = std::max(1, static_cast<int>(std::lround(cellsAcross)));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float n =
                TiledNoise(static_cast<float>(x) * scale, static_cast<float>(y) * scale, period, seed);
            // Noise is centred on zero, so an amount of 0.2 scales brightness by about 0.9 to 1.1.
            Set(x, y, Get(x, y) * (1.f + amount * (n - 0.5f)));
        }
}

void Canvas::CopyRow(int from, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < width_; ++x)
            Set(x, y, Get(x, from));
}

bool Canvas::WritePng(const std::string& path) const {
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        rgba[i * 4] = byte(pixels_[i].r);
        rgba[i * 4 + 1] = byte(pixels_[i].g);
        rgba[i * 4 + 2] = byte(pixels_[i].b);
        rgba[i * 4 + 3] = 255;
    }
    return Engine::ScreenCapture::WritePng(path, width_, height_, rgba);
}

} // namespace City
