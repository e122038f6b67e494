/*
 * Supplies the box, sphere, capsule and mesh versions of the hooks that Collider calls: a Bullet
 * shape for a given scale, a key of the settings behind it, a closest point and a list of world
 * triangles. Shapes and closest points live in a frame centred on the collider and unrotated but
 * already scaled; shapePosition and shapeRotation carry the primitives' triangles into the world.
 * Negative scales are made positive for the primitives, so mirroring an object leaves their sizes
 * intact. Triangles of the primitives go through shared helpers that fix the winding, so the face
 * tables need no particular order.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/BulletConvert.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using namespace BulletMath;

namespace {

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}
Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Appends a triangle wound so that cross(b - a, c - a) points along outward.
void AddTriangle(std::vector<int>& indices, const std::vector<Vector3>& v, int a, int b, int c,
                 const Vector3& outward) {
    Vector3 n = Math::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                            v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
    // Swapping two corners reverses the normal. With a = (0,0,0), b = (0,1,0), c = (1,0,0) the
    // cross product is (0,0,-1); for an outward of (0,0,1) the dot product is -1, so b and c trade
    // places.
    if (Math::Dot(n, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Triangles of a convex point set given as faces; outward is judged from the shape's centre.
void AddConvexFaces(std::vector<Vector3>& vertices, std::vector<int>& indices,
                    const std::vector<Vector3>& points, std::initializer_list<std::array<int, 3>> faces,
                    const Vector3& centre) {
    // Must be read before the insert: the face indices count from the first new point. With 10
    // vertices already in the list, face {0, 1, 3} is stored as 10, 11, 13.
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    for (const auto& f : faces) {
        Vector3 mid = (points[static_cast<size_t>(f[0])] + points[static_cast<size_t>(f[1])] +
                       points[static_cast<size_t>(f[2])]) /
                      3.f;
        // The direction from the centre to the face's middle points outward only because the shape
        // is convex and the centre lies inside it.
        AddTriangle(indices, vertices, base + f[0], base + f[1], base + f[2], mid - centre);
    }
}

// Shape owning the triangle data it points into.
struct OwnedMeshShape : btBvhTriangleMeshShape {
    // The base is initialized before the mesh member, so m.get() still yields the pointer when the
    // base takes it; the move then hands over ownership without moving the triangle data.
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
        : btBvhTriangleMeshShape(m.get(), true), mesh(std::move(m)) {}
    std::unique_ptr<btTriangleMesh> mesh;
};

} // namespace

// ---- Box

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    Vector3 half = Abs(size * scale) * 0.5f;
    // A flat or zero size still gets a thin box, half a thickness of 0.001 per axis at least.
    half = glm::max(half, Vector3(1e-3f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet's box keeps its margin inside the half extents, so it has to stay well below the
    // thinnest one. A smallest half extent of 0.1 gives 0.025; from 0.16 upwards the cap of 0.04
    // applies.
    box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

// Holds the settings that place and size the shape, plus the trigger flag. Scale is not part of
// it, so a change of scale can't be seen by comparing keys. A new field that BuildShape reads
// needs a slot here too.
Collider::ShapeKey BoxCollider::Key() const {
    return {center.x, center.y, center.z, size.x, size.y, size.z, 0, isTrigger ? 1.f : 0.f};
}

Vector3 BoxCollider::LocalClosestPoint(const Vector3& local, const Vector3& scale) const {
    Vector3 half = Abs(size * scale) * 0.5f;
    // Each axis is clamped on its own, which leaves inside points alone: with half (1, 1, 1), the
    // point (3, 0.5, -2) becomes (1, 0.5, -1).
    return glm::clamp(local, -half, half);
}

void BoxCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 half = Abs(size * transform().lossyScale()) * 0.5f;
    Vector3 c = shapePosition();
    Quaternion r = shapeRotation();
    std::vector<Vector3> p;
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is therefore
    // (+x, -y, +z), and the faces below rely on this numbering.
    for (int i = 0; i < 8; ++i)
        p.push_back(
            c + r * Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z));
    AddConvexFaces(vertices, indices, p,
                   {{0, 1, 3},
                    {0, 3, 2},
                    {4, 5, 7},
                    {4, 7, 6},
                    {0, 1, 5},
                    {0, 5, 4},
                    {2, 3, 7},
                    {2, 7, 6},
                    {0, 2, 6},
                    {0, 6, 4},
                    {1, 3, 7},
                    {1, 7, 5}},
                   c);
}

// ---- Sphere

float SphereCollider::worldRadius() const {
    // A sphere can't stretch, so the largest axis decides: radius 0.5 under scale (1, -3, 2) gives
    // 1.5. BuildShape and LocalClosestPoint apply the same rule and must change with it.
    Vector3 s = Abs(transform().lossyScale());
    return radius * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    Vector3 s = Abs(scale);
    return std::make_unique<btSphereShape>(std::max(1e-3f, radius * std::max({s.x, s.y, s.z})));
}

Collider::ShapeKey SphereCollider::Key() const {
    return {center.x, center.y, center.z, radius, 0, 0, 0, isTrigger ? 1.f : 0.f};
}

Vector3 SphereCollider::LocalClosestPoint(const Vector3& local, const Vector3& scale) const {
    Vector3 s = Abs(scale);
    float r = radius * std::max({s.x, s.y, s.z});
    float d = Math::Magnitude(local);
    return d <= r ? local : local * (r / d);
}

void SphereCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    float r = worldRadius();
    Vector3 c = shapePosition();
    // An octahedron with its corners on the sphere, so its faces run inside the real surface. Each
    // face takes one end of each axis, which makes eight.
    std::vector<Vector3> p = {c + Vector3(r, 0, 0), c - Vector3(r, 0, 0), c + Vector3(0, r, 0),
                              c - Vector3(0, r, 0), c + Vector3(0, 0, r), c - Vector3(0, 0, r)};
    AddConvexFaces(vertices, indices, p,
                   {{0, 2, 4}, {0, 2, 5}, {0, 3, 4}, {0, 3, 5}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5}},
                   c);
}

// ---- Capsule

void CapsuleCollider::ScaledDimensions(const Vector3& scale, float& r, float& halfSegment) const {
    Vector3 s = Abs(scale);
    int axis = std::clamp(direction, 0, 2);
    float along = s[axis];
    // The radius follows the larger of the two scales across the axis, the height follows the
    // scale along it. With direction 1, radius 0.5, height 2 and scale (1, 2, 3), r is 1.5 and
    // halfSegment is 2 * 2 * 0.5 - 1.5 = 0.5.
    float across = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
    r = std::max(1e-3f, radius * across);
    // A height below the diameter leaves no straight part, and the capsule becomes a sphere of
    // radius r.
    halfSegment = std::max(0.f, height * along * 0.5f - r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r, hs;
    ScaledDimensions(scale, r, hs);
    // Bullet measures a capsule's height between the cap centres, hence 2 * hs and not the full
    // height. Its plain capsule stands along Y.
    switch (std::clamp(direction, 0, 2)) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, 2 * hs);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, 2 * hs);
    default:
        return std::make_unique<btCapsuleShape>(r, 2 * hs);
    }
}

Collider::ShapeKey CapsuleCollider::Key() const {
    return {center.x, center.y,
            center.z, radius,
            height,   static_cast<float>(direction),
            0,        isTrigger ? 1.f : 0.f};
}

Vector3 CapsuleCollider::LocalClosestPoint(const Vector3& local, const Vector3& scale) const {
    float r, hs;
    ScaledDimensions(scale, r, hs);
    int axis = std::clamp(direction, 0, 2);
    Vector3 onAxis(0);
    // Finds the nearest point on the segment between the cap centres, then goes at most r away
    // from it. With r = 0.5, hs = 0.5 and axis Y, the point (0, 3, 0) gives (0, 0.5, 0) on the
    // segment and the tip (0, 1, 0) as the result.
    onAxis[axis] = std::clamp(local[axis], -hs, hs);
    Vector3 d = local - onAxis;
    float len = Math::Magnitude(d);
    return len <= r ? local : onAxis + d * (r / len);
}

void CapsuleCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    float r, hs;
    ScaledDimensions(transform().lossyScale(), r, hs);
    int axis = std::clamp(direction, 0, 2);
    Vector3 a(0), u(0), v(0);
    a[axis] = 1;
    u[(axis + 1) % 3] = 1;
    v[(axis + 2) % 3] = 1;
    Vector3 c = shapePosition();
    Quaternion q = shapeRotation();
    // A hexagonal prism between the cap centres, closed by a point at each end.
    std::vector<Vector3> p;
    // Points 0 to 5 form the ring at -hs and 6 to 11 the ring at +hs, in steps of 60 degrees; the
    // tips follow as 12 and 13. The triangles below depend on this order.
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k < 6; ++k) {
            float t = static_cast<float>(k) * Math::PI / 3.f;
            p.push_back(c + q * (a * (end ? hs : -hs) + (u * std::cos(t) + v * std::sin(t)) * r));
        }
    p.push_back(c + q * (a * -(hs + r)));
    p.push_back(c + q * (a * (hs + r)));
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), p.begin(), p.end());
    for (int k = 0; k < 6; ++k) {
        int k1 = (k + 1) % 6;
        auto tri = [&](int i, int j, int l) {
            Vector3 mid =
                (p[static_cast<size_t>(i)] + p[static_cast<size_t>(j)] + p[static_cast<size_t>(l)]) / 3.f;
            AddTriangle(indices, vertices, base + i, base + j, base + l, mid - c);
        };
        // Each step adds two triangles for one side of the prism and one towards each tip, 24 in
        // all.
        tri(k, k1, 6 + k1);
        tri(k, 6 + k1, 6 + k);
        tri(12, k, k1);
        tri(13, 6 + k, 6 + k1);
    }
}

// ---- Mesh

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    size_t triangles = indices.size() / 3;
    auto valid = [&](int i) { return i >= 0 && static_cast<size_t>(i) < vertices.size(); };
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The hull uses every vertex and ignores the indices. Passing false puts off the bounding
        // box update, so recalcLocalAabb has to follow the loop.
        for (const Vector3& v : vertices)
            hull->addPoint(ToBt((v - center) * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t t = 0; t < triangles; ++t) {
        int i0 = indices[3 * t], i1 = indices[3 * t + 1], i2 = indices[3 * t + 2];
        if (!valid(i0) || !valid(i1) || !valid(i2)) continue;
        // The shape sits at the centre offset, so its vertices are taken relative to it.
        auto at = [&](int i) { return ToBt((vertices[static_cast<size_t>(i)] - center) * scale); };
        mesh->addTriangle(at(i0), at(i1), at(i2));
    }
    if (mesh->getNumTriangles() == 0) return std::make_unique<btCompoundShape>(); // nothing to hit
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

// The mesh contents appear only as counts and revision_. Moving a vertex changes neither count, so
// the key stays the same until MarkMeshChanged is called.
Collider::ShapeKey MeshCollider::Key() const {
    return {center.x,
            center.y,
            center.z,
            static_cast<float>(vertices.size()),
            static_cast<float>(indices.size()),
            static_cast<float>(revision_),
            convex ? 1.f : 0.f,
            isTrigger ? 1.f : 0.f};
}

Vector3 MeshCollider::LocalClosestPoint(const Vector3& local, const Vector3& scale) const {
    if (vertices.empty()) return Vector3(0);
    Vector3 mn(Math::Infinity), mx(-Math::Infinity);
    for (const Vector3& v : vertices) {
        mn = glm::min(mn, v * scale - center * scale);
        mx = glm::max(mx, v * scale - center * scale);
    }
    return glm::clamp(local, mn, mx);
}

void MeshCollider::AppendWorldTriangles(std::vector<Vector3>& out, std::vector<int>& idx) const {
    int base = static_cast<int>(out.size());
    // The centre is not needed here: BuildShape subtracts it from the vertices and shapePosition
    // adds it back. All vertices are appended, even unused ones, so that base + index stays right.
    for (const Vector3& v : vertices)
        out.push_back(transform().TransformPoint(v));
    // A trailing incomplete triangle is dropped: 8 indices give two triangles. Triangles with an
    // index out of range are skipped.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        bool ok = true;
        for (size_t k = 0; k < 3; ++k)
            ok = ok && indices[t + k] >= 0 && static_cast<size_t>(indices[t + k]) < vertices.size();
        if (ok) idx.insert(idx.end(), {base + indices[t], base + indices[t + 1], base + indices[t + 2]});
    }
}

} // namespace Engine
