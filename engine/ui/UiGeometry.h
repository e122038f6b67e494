#pragma once
// 2D pieces shared by layout, hit tests and the batcher: an affine map and the vertex format.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

// p' = x * p.x + y * p.y + origin
struct Affine2 {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin{0, 0};

    Vector2 Apply(Vector2 p) const { return x * p.x + y * p.y + origin; }
    Vector2 ApplyVector(Vector2 v) const { return x * v.x + y * v.y; }
    Affine2 operator*(const Affine2& o) const {
        return {ApplyVector(o.x), ApplyVector(o.y), Apply(o.origin)};
    }
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    // The identity when singular (a rectangle scaled to nothing hits nothing anyway).
    Affine2 Inverse() const;
    static Affine2 Translation(Vector2 t) { return {{1, 0}, {0, 1}, t}; }
    static Affine2 Scale(float s) { return {{s, 0}, {0, s}, {0, 0}}; }
};

// Screen-space axis-aligned box, pixels, origin bottom-left.
struct ClipRect {
    float xMin = -1e9f, yMin = -1e9f, xMax = 1e9f, yMax = 1e9f;
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x < xMax && p.y >= yMin && p.y < yMax; }
    ClipRect Intersect(const ClipRect& o) const;
    bool operator==(const ClipRect&) const = default;
};

struct UiVertex {
    Vector2 position; // screen pixels
    Vector2 uv;
    uint32_t color; // RGBA8, r in the low byte
};

uint32_t PackColor(const Color& c);

// Vertices and triangle indices written by graphics; kept between frames so steady state allocates nothing.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t AddVertex(Vector2 p, Vector2 uv, uint32_t color) {
        vertices.push_back({p, uv, color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Vector2 p[4], const Vector2 uv[4], uint32_t color);
    // Sum of the triangles' areas, for tests and fill checks.
    float Area(size_t firstIndex = 0) const;
};

} // namespace Engine
