#pragma once
// Triangles in world space rebuilt every frame (lines, trails, particles, decals), drawn with the
// scene program and an identity model transform.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct DynamicVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

struct DynamicGeometry {
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // Corners in order around the quad; uvs (u0, 0), (u1, 0), (u1, 1), (u0, 1).
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& ca,
                 const Color& cb, const Color& cc, const Color& cd, float u0 = 0.f, float u1 = 1.f) {
        const auto base = static_cast<uint32_t>(vertices.size());
        const Vector3 n = Math::Normalized(glm::cross(b - a, d - a));
        vertices.push_back({a, n, {u0, 0}, ca});
        vertices.push_back({b, n, {u1, 0}, cb});
        vertices.push_back({c, n, {u1, 1}, cc});
        vertices.push_back({d, n, {u0, 1}, cd});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

} // namespace Engine
