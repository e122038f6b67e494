/*
 * Answers point, path, ray and edge queries on one Detour mesh. Each query turns the area mask
 * into a filter and snaps its starting point to a polygon with FindNearest, because Detour needs a
 * polygon reference to start from. The const queries share the polygon and corner buffers, so they
 * must not run on one object at the same time. The mesh is held by reference and has to outlive
 * the object.
 */
#include "engine/navigation/NavQueries.h"

#include <cfloat>

#include <DetourCommon.h>

namespace Engine {
namespace {

// Longest run of polygons a path or ray can return. A path cut off here does not end in the goal
// polygon, so CalculatePath reports it as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxNodes = 4096;

// Detour takes points as three floats in a row, so x, y and z must lie next to each other in
// Vector3.
const float* F(const Vector3& v) {
    return &v.x;
}
Vector3 V(const float* f) {
    return {f[0], f[1], f[2]};
}

} // namespace

NavQueries::NavQueries(const dtNavMesh& mesh, const Vector3& extents)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), extents_(extents) {
    if (query_) query_->init(&mesh_, kMaxNodes);
    polys_.resize(kMaxPathPolys);
    straight_.resize(kMaxPathPolys * 3);
}

// Only the low 16 bits fit Detour's polygon flags: kNavAllAreas (-1) becomes 0xffff, and a mask of
// 0 lets nothing through.
dtQueryFilter NavQueries::FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

bool NavQueries::FindNearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                             dtPolyRef& ref, Vector3& nearest) const {
    ref = 0;
    float out[3];
    // An empty box is no error to Detour, which then succeeds with a zero reference, so both are
    // tested. A miss leaves nearest unchanged.
    if (dtStatusFailed(query_->findNearestPoly(F(point), F(halfExtents), &filter, &ref, out)) || ref == 0)
        return false;
    nearest = V(out);
    return true;
}

Vector3 NavQueries::PolyNormal(dtPolyRef ref) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh_.getTileAndPolyByRef(ref, &tile, &poly)) || poly->vertCount < 3) return Math::Up;
    const Vector3 a = V(&tile->verts[poly->verts[0] * 3]);
    const Vector3 b = V(&tile->verts[poly->verts[1] * 3]);
    const Vector3 c = V(&tile->verts[poly->verts[2] * 3]);
    // The result must not depend on the winding, so a downward normal is flipped. A degenerate
    // triangle falls back to straight up.
    Vector3 n = Math::Normalized(Math::Cross(b - a, c - a));
    if (n.y < 0) n = -n;
    return Math::SqrMagnitude(n) > 0 ? n : Math::Up;
}

int NavQueries::AreaMaskOf(dtPolyRef ref) const {
    unsigned char area = 0;
    if (dtStatusFailed(mesh_.getPolyArea(ref, &area))) return 0;
    // Area 3 gives mask 8. From 32 up the shift would not fit an int, so no bit is set.
    return area < 32 ? static_cast<int>(1u << area) : 0;
}

bool NavQueries::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                                int areaMask) const {
    hit = NavMeshHit{};
    if (!(maxDistance > 0)) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(source, Vector3(maxDistance), filter, ref, nearest)) return false;
    const float distance = Math::Distance(source, nearest);
    // The search box reaches past the radius at its corners: with maxDistance 1, a point 0.9 away
    // on both x and z is inside the box but 1.27 off.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.normal = PolyNormal(ref);
    hit.distance = distance;
    hit.mask = AreaMaskOf(ref);
    hit.hit = true;
    return true;
}

bool NavQueries::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                               NavMeshPath& path) const {
    path.ClearCorners();
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!FindNearest(from, extents_, filter, startRef, start) ||
        !FindNearest(to, extents_, filter, endRef, end))
        return false;
    int npolys = 0;
    const dtStatus status =
        query_->findPath(startRef, endRef, F(start), F(end), &filter, polys_.data(), &npolys, kMaxPathPolys);
    if (dtStatusFailed(status) || npolys == 0) return false;
    // A path can stop early because the goal is cut off or because Detour ran out of nodes or
    // buffer.
    const bool complete =
        polys_[static_cast<size_t>(npolys - 1)] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!complete) {
        // Walk as far as the mesh allows: the point of the last polygon nearest the goal.
        float clamped[3];
        if (dtStatusFailed(
                query_->closestPointOnPoly(polys_[static_cast<size_t>(npolys - 1)], F(to), clamped, nullptr)))
            return false;
        end = V(clamped);
    }
    int ncorners = 0;
    if (dtStatusFailed(query_->findStraightPath(F(start), F(end), polys_.data(), npolys, straight_.data(),
                                                nullptr, nullptr, &ncorners, kMaxPathPolys)) ||
        ncorners == 0)
        return false;
    path.corners.reserve(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i)
        path.corners.push_back(V(&straight_[static_cast<size_t>(i) * 3]));
    path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

bool NavQueries::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!FindNearest(from, extents_, filter, startRef, start)) {
        // Off the mesh the ray is blocked where it starts.
        hit.position = from;
        hit.hit = true;
        hit.distance = 0;
        return true;
    }
    float t = 0;
    float normal[3] = {0, 0, 0};
    int npolys = 0;
    if (dtStatusFailed(query_->raycast(startRef, F(start), F(to), &filter, &t, normal, polys_.data(), &npolys,
                                       kMaxPathPolys)))
        return false;
    // Detour sets t to FLT_MAX when nothing stops the ray. Going from x 0 to 10 with a wall at 4,
    // t is 0.4.
    const bool blocked = t <= 1.f;
    Vector3 point = blocked ? start + (to - start) * t : to;
    if (npolys > 0) {
        float h = 0;
        // The ray is traced in the horizontal plane, so the height is taken from the last polygon
        // reached.
        if (dtStatusSucceed(query_->getPolyHeight(polys_[static_cast<size_t>(npolys - 1)], F(point), &h)))
            point.y = h;
        hit.mask = AreaMaskOf(polys_[static_cast<size_t>(npolys - 1)]);
    }
    hit.position = point;
    hit.normal = blocked ? V(normal) : Vector3(0);
    hit.distance = Math::Distance(start, point);
    hit.hit = blocked;
    return blocked;
}

bool NavQueries::FindClosestEdge(const Vector3& point, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef ref = 0;
    Vector3 start;
    if (!FindNearest(point, extents_, filter, ref, start)) return false;
    float distance = 0;
    float pos[3], normal[3];
    if (dtStatusFailed(query_->findDistanceToWall(ref, F(start), FLT_MAX, &filter, &distance, pos, normal)))
        return false;
    hit.position = V(pos);
    hit.normal = V(normal);
    hit.distance = distance;
    // Area of the polygon the point was snapped to, not of the one beside the edge.
    hit.mask = AreaMaskOf(ref);
    hit.hit = true;
    return true;
}

} // namespace Engine
