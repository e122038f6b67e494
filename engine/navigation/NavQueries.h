#pragma once
// Point, path and ray queries over one navigation mesh.
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/navigation/RecastHandles.h"

namespace Engine {

class NavQueries {
public:
    // extents: half size of the box searched around points that should already be on the mesh.
    NavQueries(const dtNavMesh& mesh, const Vector3& extents);

    static dtQueryFilter FilterFor(int areaMask);

    bool FindNearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                     dtPolyRef& ref, Vector3& nearest) const;
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const;
    // True when the straight walk along the mesh is cut short; hit holds where.
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const;
    bool FindClosestEdge(const Vector3& point, NavMeshHit& hit, int areaMask) const;

    dtNavMeshQuery& query() const { return *query_; }
    const Vector3& extents() const { return extents_; }

private:
    Vector3 PolyNormal(dtPolyRef ref) const;
    int AreaMaskOf(dtPolyRef ref) const;

    const dtNavMesh& mesh_;
    NavDetail::NavQueryPtr query_;
    Vector3 extents_;
    mutable std::vector<dtPolyRef> polys_;
    mutable std::vector<float> straight_;
};

} // namespace Engine
