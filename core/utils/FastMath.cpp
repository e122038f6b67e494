/*
 * Works out segment crossings, point-in-rectangle tests and vector scaling on x and y.
 * LineIntersectionRect runs Intersects against the four edges in a fixed order and returns the
 * first hit, so the order decides which edge wins at a corner.
 */
#include "core/utils/FastMath.h"

namespace Game::FastMath {

using Engine::Vector3;

bool Intersects(const Vector3& a1, const Vector3& a2, const Vector3& b1, const Vector3& b2,
                Vector3& intersection) {
    intersection = Vector3(0.f);
    const Vector3 d = a2 - a1;
    const Vector3 e = b2 - b1;
    // Cross product of the two directions; zero means they are parallel or one segment has no
    // length.
    const float den = d.x * e.y - d.y * e.x;
    if (den == 0.f) return false;
    const Vector3 c = b1 - a1;
    // t and u are the fractions along a and b. For (0,0)-(4,4) against (0,4)-(4,0), den is -32 and
    // both come to 0.5, giving the point (2,2).
    const float t = (c.x * e.y - c.y * e.x) / den;
    const float u = (c.x * d.y - c.y * d.x) / den;
    if (t < 0.f || t > 1.f || u < 0.f || u > 1.f) return false;
    intersection = a1 + t * d;
    return true;
}

Vector3 LineIntersectionRect(const Vector3& start, const Vector3& end, const Engine::Rect& rect) {
    const float xMin = rect.x, xMax = rect.x + rect.width, yMin = rect.y, yMax = rect.y + rect.height;
    const Vector3 edges[4][2] = {
        {{xMax, yMin, 0}, {xMax, yMax, 0}},
        {{xMin, yMin, 0}, {xMin, yMax, 0}},
        {{xMin, yMax, 0}, {xMax, yMax, 0}},
        {{xMin, yMin, 0}, {xMax, yMin, 0}},
    };
    Vector3 hit;
    for (const auto& edge : edges)
        if (Intersects(start, end, edge[0], edge[1], hit)) return hit;
    return Vector3(0.f);
}

bool PointInRect(const Vector3& p, const Engine::Rect& rect) {
    return p.x >= rect.x && p.x <= rect.x + rect.width && p.y >= rect.y && p.y <= rect.y + rect.height;
}

Vector3 SetVectorLength(const Vector3& vector, float size) {
    return Engine::Math::Normalized(vector) * size;
}

} // namespace Game::FastMath
