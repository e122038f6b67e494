/*
 * Bakes triangles into a grid of tiles that obstacles can carve later. Init checks the input,
 * turns world measures into cell counts and starts the cache and the mesh; BuildTileLayers then
 * rasterises each tile into layers, from which the cache builds the mesh tiles. Obstacle calls
 * only queue a request and set pending_, and Update() has the cache rebuild the tiles concerned.
 * Build hands out an object only after Init succeeds, so the other methods can count on mesh_ and
 * cache_.
 */
#include "engine/navigation/TiledNavMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>

namespace Engine {
namespace {

// Serves both as the cap on layers stored per tile and as the slots Init reserves per tile; the
// two must agree or addTile could run out of room.
constexpr int kMaxLayersPerTile = 8;
// dtPolyRef is 32-bit: tile and polygon bits share what the salt leaves.
constexpr int kTileAndPolyBits = 22;

// Flat arrays in the form Recast reads. Triangle t owns three entries in tris, four in triMinMax
// and one each in areas and solidOf, so all of them must keep the same triangle order.
struct SoupView {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<float> triMinMax; // per triangle: min x, min z, max x, max z
    std::vector<int> solidOf;     // per triangle: its solid run, or -1
    std::vector<NavTriangles::Run> solids;
};

struct GridConfig {
    rcConfig cfg{};
    int tilesX = 0, tilesZ = 0;
};

int NextPow2(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

int Log2(int v) {
    int r = 0;
    while ((1 << r) < v)
        ++r;
    return r;
}

// Rasterises one tile's column of the soup into heightfield layers and hands them to the cache.
bool BuildTileLayers(rcContext& ctx, const GridConfig& grid, const SoupView& soup, int tx, int tz,
                     dtTileCache& cache, dtTileCacheCompressor& store, std::string& error) {
    // A copy, so the shared origin stays put for the next tile. With 48 cells of 0.25 a tile is 12
    // wide, so tx 2 covers 24 to 36 from the origin; a border of 6 cells widens that to 22.5 to
    // 37.5.
    rcConfig cfg = grid.cfg;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    cfg.bmin[0] += static_cast<float>(tx) * tileWorld;
    cfg.bmin[2] += static_cast<float>(tz) * tileWorld;
    cfg.bmax[0] = cfg.bmin[0] + tileWorld;
    cfg.bmax[2] = cfg.bmin[2] + tileWorld;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] -= border;
    cfg.bmin[2] -= border;
    cfg.bmax[0] += border;
    cfg.bmax[2] += border;

    // Touching edges count as overlap. Height is not tested, as a tile is a full vertical column.
    const auto overlaps = [&](size_t t) {
        const float* mm = &soup.triMinMax[t * 4];
        return !(mm[0] > cfg.bmax[0] || mm[2] < cfg.bmin[0] || mm[1] > cfg.bmax[2] || mm[3] < cfg.bmin[2]);
    };
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<int> solidRuns;
    const size_t triCount = soup.areas.size();
    for (size_t t = 0; t < triCount; ++t) {
        if (!overlaps(t)) continue;
        // One overlapping triangle lists its whole run, which is rasterised on its own below.
        // Triangles of a run follow one another, so a look at the last entry avoids listing it
        // again.
        if (const int run = soup.solidOf[t]; run >= 0) {
            if (solidRuns.empty() || solidRuns.back() != run) solidRuns.push_back(run);
            continue;
        }
        tris.insert(tris.end(), &soup.tris[t * 3], &soup.tris[t * 3] + 3);
        areas.push_back(soup.areas[t]);
    }
    if (tris.empty() && solidRuns.empty()) return true;

    const auto makeField = [&](NavDetail::HeightfieldPtr& hf) {
        hf.reset(rcAllocHeightfield());
        return hf &&
               rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    };
    NavDetail::HeightfieldPtr solid;
    if (!makeField(solid)) {
        error = "out of memory for a heightfield";
        return false;
    }
    const int nverts = static_cast<int>(soup.verts.size() / 3);
    if (!tris.empty() && !rcRasterizeTriangles(&ctx, soup.verts.data(), nverts, tris.data(), areas.data(),
                                               static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
        error = "rasterising triangles failed";
        return false;
    }
    // A closed volume fills each column from its lowest to its highest surface, keeping the top's area.
    for (int run : solidRuns) {
        const NavTriangles::Run& r = soup.solids[static_cast<size_t>(run)];
        NavDetail::HeightfieldPtr shell;
        if (!makeField(shell) || !rcRasterizeTriangles(&ctx, soup.verts.data(), nverts,
                                                       &soup.tris[static_cast<size_t>(r.first) * 3],
                                                       &soup.areas[static_cast<size_t>(r.first)], r.count,
                                                       *shell, cfg.walkableClimb)) {
            error = "rasterising a solid failed";
            return false;
        }
        // A box with its floor at span 2 to 3 and its lid at 10 to 11 goes in as one span 2 to 11,
        // leaving no walkable space inside. Spans run from bottom to top, so lo is taken before
        // the loop walks to the last one.
        for (int z = 0; z < cfg.height; ++z)
            for (int x = 0; x < cfg.width; ++x) {
                const rcSpan* s = shell->spans[x + z * cfg.width];
                if (!s) continue;
                const unsigned int lo = s->smin;
                while (s->next)
                    s = s->next;
                rcAddSpan(&ctx, *solid, x, z, static_cast<unsigned short>(lo),
                          static_cast<unsigned short>(s->smax), static_cast<unsigned char>(s->area),
                          cfg.walkableClimb);
            }
    }
    // The first filter can turn low obstacles walkable, so it runs before the ledge and headroom
    // filters, which take walkability away where an agent could not stand.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    NavDetail::CompactHeightfieldPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "building the compact heightfield failed";
        return false;
    }
    solid.reset();
    // Shrinks the walkable area so that an agent's centre can follow the mesh edge without its
    // body entering a wall. The border lets walls just outside the tile count too.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        error = "eroding the walkable area failed";
        return false;
    }
    NavDetail::LayerSetPtr layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers)) {
        error = "building heightfield layers failed";
        return false;
    }

    for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        // Tile y, miny and maxy run along world z. The sizes fit a byte because layers come
        // without the border, so they are tileSize cells wide, and Init caps that at 255.
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&store, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &size))) {
            error = "packing a tile layer failed";
            return false;
        }
        // On success the flag makes the cache own data and free it with the tile; on failure
        // ownership stays here, hence the dtFree.
        if (dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            error = "the tile cache is full";
            return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<TiledNavMesh> TiledNavMesh::Build(const NavBuildSettings& settings,
                                                  const NavTriangles& triangles, std::string& error) {
    std::unique_ptr<TiledNavMesh> nav(new TiledNavMesh()); // private constructor
    if (!nav->Init(settings, triangles, error)) return nullptr;
    return nav;
}

bool TiledNavMesh::Init(const NavBuildSettings& s, const NavTriangles& triangles, std::string& error) {
    settings_ = s;
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0 || s.tileSize < 8 ||
        s.tileSize > 255) {
        error = "build settings out of range";
        return false;
    }
    if (triangles.indices.size() < 3 || triangles.indices.size() % 3 != 0) {
        error = "no triangles to bake";
        return false;
    }
    SoupView soup;
    soup.verts.reserve(triangles.vertices.size() * 3);
    for (const Vector3& v : triangles.vertices)
        soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
    soup.tris = triangles.indices;
    const int nverts = static_cast<int>(triangles.vertices.size());
    // Recast follows these indices without checking them, so a bad one has to be caught before the
    // first Recast call.
    for (int i : soup.tris)
        if (i < 0 || i >= nverts) {
            error = "triangle index out of range";
            return false;
        }
    const int ntris = static_cast<int>(soup.tris.size() / 3);
    // Zero means not walkable. rcMarkWalkableTriangles only sets triangles that face up within the
    // slope limit and leaves the rest alone, so the array must start at zero.
    soup.areas.assign(static_cast<size_t>(ntris), 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, soup.verts.data(), nverts, soup.tris.data(), ntris,
                            soup.areas.data());
    soup.solids = triangles.solids;
    soup.solidOf.assign(static_cast<size_t>(ntris), -1);
    // Triangles outside a run keep -1 and are rasterised as plain surfaces; if runs overlap, the
    // later one wins.
    for (size_t r = 0; r < soup.solids.size(); ++r) {
        const NavTriangles::Run& run = soup.solids[r];
        for (int t = std::max(0, run.first); t < std::min(ntris, run.first + run.count); ++t)
            soup.solidOf[static_cast<size_t>(t)] = static_cast<int>(r);
    }
    soup.triMinMax.resize(static_cast<size_t>(ntris) * 4);
    for (int t = 0; t < ntris; ++t) {
        float* mm = &soup.triMinMax[static_cast<size_t>(t) * 4];
        mm[0] = mm[1] = INFINITY;
        mm[2] = mm[3] = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const Vector3& v =
                triangles.vertices[static_cast<size_t>(soup.tris[static_cast<size_t>(t * 3 + k)])];
            mm[0] = std::min(mm[0], v.x);
            mm[1] = std::min(mm[1], v.z);
            mm[2] = std::max(mm[2], v.x);
            mm[3] = std::max(mm[3], v.z);
        }
    }

    GridConfig grid;
    rcConfig& cfg = grid.cfg;
    rcCalcBounds(soup.verts.data(), nverts, cfg.bmin, cfg.bmax);
    bounds_ =
        Bounds::FromMinMax({cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]}, {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]});
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the cell counts never grant the agent
    // too much. With cells 0.2 wide and 0.3 high, height 2 gives 7, climb 0.4 gives 1 and radius
    // 0.5 gives 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // Erosion reaches walkableRadius cells inward, so the border must be at least that wide for
    // neighbouring tiles to agree along their shared edge. A radius of 3 gives a border of 6, and
    // a 48-cell tile is rasterised at 60.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    int gridW = 0, gridH = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
    grid.tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
    grid.tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;

    // Each layer takes a slot of its own in both the cache and the mesh. A 10 by 10 grid needs 800
    // slots, rounded up to 1024, which is 10 bits; 12 remain for polygons, or 4096 per slot.
    const int maxTiles = NextPow2(grid.tilesX * grid.tilesZ * kMaxLayersPerTile);
    const int tileBits = Log2(maxTiles);
    if (tileBits > kTileAndPolyBits - 8) {
        error = "the area is too large for this cell and tile size";
        return false;
    }
    const int polyBits = std::min(kTileAndPolyBits - tileBits, 16);

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, cfg.bmin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = cfg.tileSize;
    tcp.height = cfg.tileSize;
    // These three are in world units, unlike the cell counts in cfg.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentMaxClimb;
    tcp.maxSimplificationError = s.maxSimplificationError;
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = std::max(1, s.maxObstacles);
    cache_.reset(dtAllocTileCache());
    // The cache keeps pointers to alloc_, store_ and process_. They are declared before cache_ in
    // the class, so they are destroyed after it; keep that order.
    if (!cache_ || dtStatusFailed(cache_->init(&tcp, &alloc_, &store_, &process_))) {
        error = "the tile cache could not start";
        return false;
    }

    dtNavMeshParams nmp{};
    // Shares the cache's origin and tile size, so that tile (tx, tz) means the same square in
    // both.
    dtVcopy(nmp.orig, cfg.bmin);
    nmp.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    nmp.tileHeight = static_cast<float>(cfg.tileSize) * cfg.cs;
    nmp.maxTiles = maxTiles;
    nmp.maxPolys = 1 << polyBits;
    mesh_.reset(dtAllocNavMesh());
    if (!mesh_ || dtStatusFailed(mesh_->init(&nmp))) {
        error = "the navigation mesh could not start";
        return false;
    }

    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx)
            if (!BuildTileLayers(ctx, grid, soup, tx, tz, *cache_, store_, error)) return false;
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx)
            if (dtStatusFailed(cache_->buildNavMeshTilesAt(tx, tz, mesh_.get()))) {
                error = "building navigation tiles failed";
                return false;
            }
    // A tile without polygons is no failure to the cache, so a world with nothing to walk on shows
    // only here.
    if (tileCount() == 0) {
        error = "no walkable surface in the triangles";
        return false;
    }
    return true;
}

// Counts mesh slots that hold polygons. Each layer has its own slot, so a tile with two walkable
// floors counts twice.
int TiledNavMesh::tileCount() const {
    int count = 0;
    const dtNavMesh& m = *mesh_;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (tile && tile->header && tile->header->polyCount > 0) ++count;
    }
    return count;
}

// Takes the centre of the base, where AddBox takes the middle of the box. A refused request gives
// 0 and leaves pending_ as it was.
dtObstacleRef TiledNavMesh::AddCylinder(const Vector3& bottomCenter, float radius, float height) {
    dtObstacleRef ref = 0;
    const float pos[3] = {bottomCenter.x, bottomCenter.y, bottomCenter.z};
    if (dtStatusFailed(cache_->addObstacle(pos, radius, height, &ref))) return 0;
    pending_ = true;
    return ref;
}

dtObstacleRef TiledNavMesh::AddBox(const Vector3& center, const Vector3& halfExtents, float yawDegrees) {
    dtObstacleRef ref = 0;
    const float c[3] = {center.x, center.y, center.z};
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    if (dtStatusFailed(cache_->addBoxObstacle(c, h, yawDegrees * Math::Deg2Rad, &ref))) return 0;
    pending_ = true;
    return ref;
}

// Accepts 0 so that the result of a refused Add call can be passed straight back.
void TiledNavMesh::Remove(dtObstacleRef ref) {
    if (ref == 0) return;
    cache_->removeObstacle(ref);
    pending_ = true;
}

// Returns true whenever changes were pending, even if the cache has not finished: a failed step or
// the 4096-call limit ends the loop, and pending_ stays set for the next call unless the cache
// reports that it is up to date.
bool TiledNavMesh::Update() {
    if (!pending_) return false;
    bool upToDate = false;
    // One tile per call; obstacles must carve within the frame they settle in.
    for (int i = 0; i < 4096 && !upToDate; ++i)
        if (dtStatusFailed(cache_->update(0, mesh_.get(), &upToDate))) break;
    pending_ = !upToDate;
    return true;
}

} // namespace Engine
