#pragma once
// An RGBA picture painted in code: filled rectangles, blends and repeatable noise, written as PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace City {

// A repeatable value in [0, 1) for a grid cell and a seed: the same city comes out of every run.
float Hash(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) that repeats every `period` cells, so tiled textures meet without a seam.
float TiledNoise(float x, float y, int period, uint32_t seed);

struct Rgb {
    float r = 0, g = 0, b = 0;
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    static Rgb Mix(const Rgb& a, const Rgb& b, float t) { return a * (1 - t) + b * t; }
};

class Canvas {
public:
    Canvas(int width, int height, Rgb fill = {});
    int width() const { return width_; }
    int height() const { return height_; }

    Rgb Get(int x, int y) const;
    void Set(int x, int y, const Rgb& c);
    // x0..x1, y0..y1 exclusive at the far ends, rows from the top, clipped to the picture.
    void Fill(int x0, int y0, int x1, int y1, const Rgb& c);
    // Mixes `c` over the rectangle by `amount` (0 keeps, 1 replaces).
    void Blend(int x0, int y0, int x1, int y1, const Rgb& c, float amount);
    // Scales every pixel by 1 + amount * (noise - 0.5), noise tiled over the picture's width.
    void Grain(float cellsAcross, float amount, uint32_t seed);
    // Copies row `from` over rows y0..y1, so mip levels and filtering at a region's edge see its own colour.
    void CopyRow(int from, int y0, int y1);

    bool WritePng(const std::string& path) const;

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

} // namespace City
