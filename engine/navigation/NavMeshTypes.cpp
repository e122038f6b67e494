/*
 * Measures paths and gathers the triangles that a bake takes in. Boxes are built from quads and
 * quads from two triangles, so everything ends up in the same vertex and index lists, with indices
 * offset by the vertices already there. A box is also recorded as a solid run.
 */
#include "engine/navigation/NavMeshTypes.h"

namespace Engine {

float NavMeshPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Math::Distance(corners[i - 1], corners[i]);
    return length;
}

void NavTriangles::AppendQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void NavTriangles::AppendBox(const Vector3& center, const Vector3& size, const Quaternion& rotation) {
    const int first = triangleCount();
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {rotation * Vector3(h.x, 0, 0), rotation * Vector3(0, h.y, 0),
                             rotation * Vector3(0, 0, h.z)};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3& u = axes[(axis + 1) % 3];
        const Vector3& v = axes[(axis + 2) % 3];
        for (float side : {-1.f, 1.f}) {
            const Vector3 n = axes[axis] * side;
            const Vector3 c = center + n;
            // The corners go round the face, so swapping q[1] and q[3] turns the winding over and
            // keeps the quad's outline.
            Vector3 q[4] = {c - u - v, c - u + v, c + u + v, c + u - v};
            // Outward faces wind so that cross(b - a, c - a) points out of the box.
            if (Math::Dot(Math::Cross(q[1] - q[0], q[2] - q[0]), n) < 0) std::swap(q[1], q[3]);
            AppendQuad(q[0], q[1], q[2], q[3]);
        }
    }
    MarkSolid(first);
}

void NavTriangles::Append(const NavTriangles& other) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // Counted before any index is added, so a run at triangle 0 of other, appended after 12
    // triangles, starts at 12.
    const int firstTriangle = triangleCount();
    for (int i : other.indices)
        indices.push_back(base + i);
    for (Run r : other.solids)
        solids.push_back({r.first + firstTriangle, r.count});
}

} // namespace Engine
