/*
 * Walks the points by distance and emits one quad per segment, with width, colour and texture
 * coordinate following the fraction of the whole length.
 */
#include "engine/render/Ribbon.h"

namespace Engine {

void AppendRibbon(const Vector3* p, size_t n, const RibbonStyle& s, const Vector3& eye,
                  DynamicGeometry& out) {
    if (n < 2) return;
    float total = 0;
    for (size_t i = 1; i < n; ++i)
        total += glm::distance(p[i - 1], p[i]);
    if (total <= 0) return;
    const float limit = total * Math::Clamp01(s.progress);
    float walked = 0;
    for (size_t i = 1; i < n && walked < limit; ++i) {
        Vector3 a = p[i - 1], b = p[i];
        const float len = glm::distance(a, b);
        if (len <= 1e-6f) continue;
        float t0 = walked / total, t1 = (walked + len) / total;
        // The last segment is cut at the limit: with lengths 4 and 6 and progress 0.5 the limit is
        // 5, so the second keeps a sixth of itself and ends at t1 = 0.5.
        if (walked + len > limit) {
            b = a + (b - a) * ((limit - walked) / len);
            t1 = limit / total;
        }
        walked += len;
        const Vector3 dir = (b - a) / len;
        Vector3 side = Math::Normalized(glm::cross(dir, (a + b) * 0.5f - eye));
        // The cross product vanishes when the eye lies on the segment's line.
        if (side == Vector3(0)) side = Math::Normalized(glm::cross(dir, Math::Up));
        const float w0 = Math::Lerp(s.startWidth, s.endWidth, t0) * 0.5f;
        const float w1 = Math::Lerp(s.startWidth, s.endWidth, t1) * 0.5f;
        const Color c0 = Color::Lerp(s.startColor, s.endColor, t0),
                    c1 = Color::Lerp(s.startColor, s.endColor, t1);
        out.AddQuad(a - side * w0, b - side * w1, b + side * w1, a + side * w0, c0, c1, c1, c0, t0, t1);
    }
}

} // namespace Engine
