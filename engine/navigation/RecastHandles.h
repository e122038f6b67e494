/*
 * Gives Recast and Detour objects a single owner each: a move-only handle that releases its object
 * when it is reset or destroyed.
 */
#pragma once
// Recast and Detour objects come from their own allocators; these handles free them the same way.
#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <Recast.h>

namespace Engine::NavDetail {

// The free function is a template argument, so the deleter holds no state and a handle type is
// tied to one function. unique_ptr skips the deleter when empty, so Free gets no null from it.
template <class T, void (*Free)(T*)> struct FreeWith {
    void operator()(T* p) const { Free(p); }
};

using NavMeshPtr = std::unique_ptr<dtNavMesh, FreeWith<dtNavMesh, dtFreeNavMesh>>;
using NavQueryPtr = std::unique_ptr<dtNavMeshQuery, FreeWith<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using CrowdPtr = std::unique_ptr<dtCrowd, FreeWith<dtCrowd, dtFreeCrowd>>;
using TileCachePtr = std::unique_ptr<dtTileCache, FreeWith<dtTileCache, dtFreeTileCache>>;
using HeightfieldPtr = std::unique_ptr<rcHeightfield, FreeWith<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfieldPtr =
    std::unique_ptr<rcCompactHeightfield, FreeWith<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSetPtr =
    std::unique_ptr<rcHeightfieldLayerSet, FreeWith<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

} // namespace Engine::NavDetail
