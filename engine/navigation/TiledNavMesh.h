#pragma once
// A baked navigation mesh: Recast layers kept in a Detour tile cache, so obstacles can carve tiles
// without a full rebake, and the Detour mesh the cache rebuilds.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/navigation/RecastHandles.h"
#include "engine/navigation/TileCacheHooks.h"

namespace Engine {

class TiledNavMesh {
public:
    // Null (and the reason in error) when the triangles give no mesh or the settings are out of range.
    static std::unique_ptr<TiledNavMesh> Build(const NavBuildSettings& settings,
                                               const NavTriangles& triangles, std::string& error);

    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    dtNavMesh& mesh() const { return *mesh_; }
    const NavBuildSettings& settings() const { return settings_; }
    const Bounds& bounds() const { return bounds_; }
    int tileCount() const;

    // Carving shapes, in world space; 0 when the cache is full. They take effect on the next Update().
    dtObstacleRef AddCylinder(const Vector3& bottomCenter, float radius, float height);
    dtObstacleRef AddBox(const Vector3& center, const Vector3& halfExtents, float yawDegrees);
    void Remove(dtObstacleRef ref);
    // Rebuilds the tiles touched by obstacle changes; true when some tile changed.
    bool Update();

private:
    TiledNavMesh() = default;
    bool Init(const NavBuildSettings& settings, const NavTriangles& triangles, std::string& error);

    NavBuildSettings settings_;
    Bounds bounds_;
    NavDetail::RawLayerStore store_;
    NavDetail::AreaFlagsProcess process_;
    dtTileCacheAlloc alloc_;
    NavDetail::NavMeshPtr mesh_;
    NavDetail::TileCachePtr cache_;
    bool pending_ = false;
};

} // namespace Engine
