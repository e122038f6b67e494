/*
 * Implements the affine inverse, clip intersection, colour packing and quad building behind UI
 * drawing and hit tests.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.f / det;
    Affine2 r;
    // Scale 2 with origin (10, 0) has determinant 4, so r.x is (0.5, 0) and the new origin (-5,
    // 0), which maps 10 back to 0.
    r.x = Vector2(y.y, -x.y) * inv;
    r.y = Vector2(-y.x, x.x) * inv;
    r.origin = -(r.x * origin.x + r.y * origin.y);
    return r;
}

ClipRect ClipRect::Intersect(const ClipRect& o) const {
    // Disjoint boxes give a minimum above the maximum, and Contains then rejects every point.
    return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
}

uint32_t PackColor(const Color& c) {
    // Rounded, so 0.5 becomes 128; clamping keeps a channel from spilling into the next.
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Math::Clamp01(v) * 255.f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

void UiMesh::AddQuad(const Vector2 p[4], const Vector2 uv[4], uint32_t color) {
    uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({p[i], uv[i], color});
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

float UiMesh::Area(size_t firstIndex) const {
    float area = 0;
    for (size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                c = vertices[indices[i + 2]].position;
        // The absolute value makes winding irrelevant; where triangles overlap, the shared area
        // counts again.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

} // namespace Engine
