#pragma once
// Results of navigation queries.
#include <limits>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

// Area masks: bit i lets area i through. Everything baked is area 0 ("Walkable").
inline constexpr int kNavAllAreas = -1;
inline constexpr int kNavWalkableArea = 0;

struct NavMeshHit {
    Vector3 position{0};
    Vector3 normal{0};
    float distance = std::numeric_limits<float>::infinity();
    int mask = 0; // area mask of the polygon found
    bool hit = false;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
    // Sum of the corner-to-corner lengths.
    float Length() const;
};

// Triangles in world space: three indices per triangle into vertices. Upward faces are wound clockwise
// seen from above (the engine's front face); faces wound the other way are not walkable.
struct NavTriangles {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Runs of triangles [first, first + count) that close a convex volume: the bake fills them solid,
    // so the ground they stand on does not stay walkable inside them.
    struct Run {
        int first = 0, count = 0;
    };
    std::vector<Run> solids;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    void MarkSolid(int firstTriangle) { solids.push_back({firstTriangle, triangleCount() - firstTriangle}); }

    void AppendBox(const Vector3& center, const Vector3& size, const Quaternion& rotation);
    void AppendQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    void Append(const NavTriangles& other);
};

} // namespace Engine
