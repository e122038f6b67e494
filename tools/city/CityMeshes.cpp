/*
 * Builds the city's meshes in code: facades, trees, kiosks and planters, plus the box and flat
 * quad helpers they and other code can draw with. Shapes are first laid out in metres round their
 * own centre. Facades, kiosks and planters then go through ToUnitSpace, so they must be drawn
 * scaled by the size they were built for, while trees stay in metres. Facades take their look from
 * rows of the atlas, the rest from vertex colours. Variation comes from Hash, so equal arguments
 * give equal meshes.
 */
#include "tools/city/CityMeshes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/city/Canvas.h"
#include "tools/city/FacadeAtlas.h"

namespace City {

namespace {

using Engine::Matrix4;
using Engine::PrimitiveType;
using Engine::Vector2;

// For each wall, up cross right gives the outward normal. The roof and underside quads in
// BuildFacade keep the same order, so a new face has to as well.
struct SideFace {
    Vector3 normal, right;
};
// The four walls seen from outside, right-hand side as the viewer's right.
constexpr SideFace kSides[4] = {
    {{0, 0, -1}, {1, 0, 0}}, {{0, 0, 1}, {-1, 0, 0}}, {{1, 0, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, -1}}};
const Vector3 kUp(0, 1, 0);

// The absolute value makes this the box's extent along an axis, whichever way the axis points.
float Along(const Vector3& v, const Vector3& axis) {
    return std::abs(glm::dot(v, axis));
}

// Splits `cells` cells, the first at `phase` of a tile `tileCells` long, into runs that stay inside one
// tile: f(first cell, cell count, first cell's place in its tile).
template <class F> void TileRuns(int cells, int phase, int tileCells, F&& f) {
    // Five cells at phase 3 of a 4-cell tile give f(0, 1, 3) and then f(1, 4, 0). Each run has at
    // least one cell, so the loop ends; zero cells give no calls. The phase must not be negative,
    // or the place in the tile would be too.
    for (int k = 0; k < cells;) {
        const int inTile = (k + phase) % tileCells;
        const int count = std::min(cells - k, tileCells - inTile);
        f(k, count, inTile);
        k += count;
    }
}

// A vertex is scaled first, then rolled about z, turned about the vertical and moved last, so
// `scale` is measured along the shape's own axes.
Matrix4 Place(const Vector3& position, const Vector3& scale, float yawDegrees = 0, float rollDegrees = 0) {
    Matrix4 m = glm::translate(Matrix4(1.f), position);
    m = glm::rotate(m, glm::radians(yawDegrees), kUp);
    m = glm::rotate(m, glm::radians(rollDegrees), Vector3(0, 0, 1));
    return glm::scale(m, scale);
}

// Lumps on a sphere: a smooth bump in -1..1 over directions.
float Bump(const Vector3& d, uint32_t seed) {
    const float a = Hash(1, 0, seed) * 6.28f, b = Hash(2, 0, seed) * 6.28f, c = Hash(3, 0, seed) * 6.28f;
    // The weights add up to 1, which keeps the result within -1..1. The seed only shifts the
    // waves, so each crown has lumps of the same scale in other places.
    return 0.6f * std::sin(3.f * d.x + a) * std::sin(3.f * d.y + b) * std::sin(3.f * d.z + c) +
           0.4f * std::sin(7.f * d.x + b) * std::sin(6.f * d.z + a);
}

// A leafy crown: a lumpy ball shaded darker underneath, as light inside a crown falls off.
std::shared_ptr<Mesh> Crown(const Color& leaves, uint32_t seed) {
    const auto sphere = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    Mesh& crown = *sphere;
    // Moves each vertex along its own direction by up to 16 %. The normals are worked out
    // afterwards, since those of the plain sphere no longer fit.
    for (Vector3& v : crown.vertices)
        v *= 1.f + 0.16f * Bump(Engine::Math::Normalized(v), seed);
    crown.RecalculateNormals();
    crown.colors.clear();
    for (const Vector3& v : crown.vertices) {
        // The first factor rises from 0.6 at y -0.5 to 1.15 at y 0.5. The second adds blotches of
        // up to 18 %, from another seed so that they don't simply follow the lumps.
        const float k = (0.6f + 0.55f * (v.y + 0.5f)) * (1.f + 0.18f * Bump(v * 2.f, seed + 9));
        crown.colors.emplace_back(leaves.r * k, leaves.g * k, leaves.b * k, 1.f);
    }
    return sphere;
}

// The mesh without the faces that look straight down: a cone stacked in a tree needs no base.
std::shared_ptr<Mesh> WithoutBase(std::shared_ptr<Mesh> m) {
    std::vector<uint32_t> kept;
    // A triangle goes only if all three of its normals point down, so the cone's sloping sides
    // stay. The base's vertices remain in the mesh, merely unused. The mesh passed in is itself
    // changed.
    for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        bool down = true;
        for (size_t k = 0; k < 3; ++k)
            down = down && m->normals[m->indices[i + k]].y < -0.99f;
        if (!down) kept.insert(kept.end(), {m->indices[i], m->indices[i + 1], m->indices[i + 2]});
    }
    m->indices = std::move(kept);
    m->MarkChanged();
    return m;
}

} // namespace

// Dividing by `size` undoes the scale the object is drawn with: a point 5 m out on a 10 m side
// becomes 0.5. No component of `size` may be zero. Parts that stand out, such as a cornice, end up
// beyond 0.5.
std::shared_ptr<Mesh> ToUnitSpace(const Mesh& metres, const Vector3& size) {
    auto out = std::make_shared<Mesh>();
    out->Append(metres, glm::scale(Matrix4(1.f), Vector3(1.f) / size));
    return out;
}

// The difference of the corners becomes the box's scale, so `max` has to be the larger on each
// axis.
void AddBlock(Mesh& mesh, const Vector3& min, const Vector3& max, const Color& colour) {
    mesh.Append(*Mesh::SharedPrimitive(PrimitiveType::Box), Place((min + max) * 0.5f, max - min), colour);
}

// Faces up as long as x0 < x1 and z0 < z1; swapping one pair turns the quad over.
void AddPaint(Mesh& mesh, float x0, float z0, float x1, float z1, float y, const Color& colour) {
    Mesh quad;
    quad.AddQuad({(x0 + x1) * 0.5f, y, (z0 + z1) * 0.5f}, {(x1 - x0) * 0.5f, 0, 0}, {0, 0, (z1 - z0) * 0.5f});
    mesh.Append(quad, Matrix4(1.f), colour);
}

std::shared_ptr<Mesh> BuildFacade(const Vector3& size, int bayPhase, int floorPhase) {
    Mesh m; // metres, centred like the building
    // A low building gives at most half its height to the street floor, so some wall is left for
    // the storeys above.
    const float street = std::min(kStreetStorey, size.y * 0.5f);
    const float wallTop = size.y - kCorniceHeight;
    // Rounds to whole storeys and then stretches them to fill the wall exactly. If storeys were 3
    // m and the wall 10 m, it would get three of 3.33 m. The bays are fitted to the width in the
    // same way.
    const int floors = std::max(1, static_cast<int>(std::lround((wallTop - street) / kFloorHeight)));
    const float floorHeight = (wallTop - street) / static_cast<float>(floors);
    const float bottom = -size.y * 0.5f;
    const float upperV0 = RowV(kUpperFloors.bottom), upperV1 = RowV(kUpperFloors.top);
    for (int side = 0; side < 4; ++side) {
        const SideFace& f = kSides[side];
        const float width = Along(size, f.right);
        const int bays = std::max(1, static_cast<int>(std::lround(width / kBayWidth)));
        const float bay = width / static_cast<float>(bays);
        const Vector3 faceCentre = f.normal * (Along(size, f.normal) * 0.5f);
        // Takes metres from the wall's left end and from the ground, and turns them into a quad
        // round the building's centre.
        auto wall = [&](float x0, float x1, float y0, float y1, Vector2 uvMin, Vector2 uvMax) {
            const Vector3 centre =
                faceCentre + f.right * ((x0 + x1) * 0.5f - width * 0.5f) + kUp * (bottom + (y0 + y1) * 0.5f);
            m.AddQuad(centre, f.right * ((x1 - x0) * 0.5f), kUp * ((y1 - y0) * 0.5f), uvMin, uvMax);
        };
        // Adding `side` starts each wall one bay further into the tile, so the four don't show the
        // same columns.
        TileRuns(bays, (bayPhase + side) % kTileBays, kTileBays, [&](int first, int count, int tileBay) {
            const float x0 = static_cast<float>(first) * bay, x1 = static_cast<float>(first + count) * bay;
            const float u0 = static_cast<float>(tileBay) / kTileBays;
            const float u1 = static_cast<float>(tileBay + count) / kTileBays;
            wall(x0, x1, 0, street, {u0, RowV(kStreetFloor.bottom)}, {u1, RowV(kStreetFloor.top)});
            // Upper floors are cut where the tile ends because v cannot simply run on: beyond this
            // row of the atlas lie other rows.
            TileRuns(floors, floorPhase, kTileFloors, [&](int firstFloor, int floorCount, int tileFloor) {
                const float v0 = upperV0 + (upperV1 - upperV0) * static_cast<float>(tileFloor) / kTileFloors;
                const float v1 = v0 + (upperV1 - upperV0) * static_cast<float>(floorCount) / kTileFloors;
                wall(x0, x1, street + static_cast<float>(firstFloor) * floorHeight,
                     street + static_cast<float>(firstFloor + floorCount) * floorHeight, {u0, v0}, {u1, v1});
            });
        });
    }
    // The cornice stands out round the top; its upper face is the roof.
    const Vector3 cornice(size.x + 2 * kCorniceDepth, kCorniceHeight, size.z + 2 * kCorniceDepth);
    const float top = size.y * 0.5f, middle = top - kCorniceHeight * 0.5f;
    const float metresPerU = kBayWidth * kTileBays;
    for (const SideFace& f : kSides) {
        const float width = Along(cornice, f.right);
        // One quad for the whole length: u counts tiles at the bays' nominal width and goes past 1
        // on a wall wider than a tile.
        m.AddQuad(f.normal * (Along(cornice, f.normal) * 0.5f) + kUp * middle, f.right * (width * 0.5f),
                  kUp * (kCorniceHeight * 0.5f), {0, RowV(kCornice.bottom)},
                  {width / metresPerU, RowV(kCornice.top)});
    }
    // The underside of the overhang, seen from the street; its half-vector along z is reversed so
    // that it faces down.
    m.AddQuad(kUp * (top - kCorniceHeight), {cornice.x * 0.5f, 0, 0}, {0, 0, -cornice.z * 0.5f},
              {0, RowV(kCornice.bottom)}, {cornice.x / metresPerU, RowV(kCornice.top)});
    m.AddQuad(kUp * top, {cornice.x * 0.5f, 0, 0}, {0, 0, cornice.z * 0.5f}, {0, RowV(kRoof.bottom)},
              {cornice.x / (2 * metresPerU), RowV(kRoof.top)});
    return ToUnitSpace(m, size);
}

std::shared_ptr<Mesh> BuildTree(TreeKind kind, uint32_t seed) {
    Mesh m;
    // The tree is centred on its collider, so its foot lies half the tree's height below the
    // origin.
    const float ground = -kTreeHeight * 0.5f;
    const Color bark(0.36f, 0.27f, 0.19f);
    const float shade = 0.85f + 0.3f * Hash(4, 0, seed);
    const auto trunk = Mesh::CreateFrustum(0.5f, 0.3f, 10);
    // The frustum is 0.5 in radius, so a scale of twice `radius` gives the trunk its radius in
    // metres: 0.5 * 0.36 = 0.18.
    auto addTrunk = [&](float height, float radius) {
        m.Append(*trunk, Place({0, ground + height * 0.5f, 0}, {radius * 2, height, radius * 2}), bark);
    };
    switch (kind) {
    case TreeKind::Round: {
        // The trunk stops inside the crown's underside: drawn first, the crown then covers its top.
        addTrunk(3.4f, 0.18f);
        const Color leaves(0.24f * shade, 0.44f * shade, 0.17f * shade);
        m.Append(*Crown(leaves, seed), Place({0, 1.5f, 0}, {3.4f, 3.f, 3.4f}));
        break;
    }
    case TreeKind::Tall: {
        addTrunk(3.f, 0.15f);
        const Color leaves(0.2f * shade, 0.4f * shade, 0.2f * shade);
        m.Append(*Crown(leaves, seed), Place({0, 1.1f, 0}, {2.5f, 3.8f, 2.5f}));
        break;
    }
    case TreeKind::Conifer: {
        addTrunk(2.f, 0.16f);
        const auto cone = WithoutBase(Mesh::CreatePrimitive(PrimitiveType::Cone));
        // Bottom tier first: each tier drawn over the one below, as it hangs in front of it.
        const float tiers[3][3] = {{1.6f, -1.6f, 2.5f}, {1.25f, -0.4f, 2.3f}, {0.9f, 0.9f, 2.1f}};
        for (int t = 0; t < 3; ++t) {
            const auto [radius, base, height] = tiers[t];
            // Lightens the tiers upwards, 0.75, 0.9 and 1.05, before the tree's own shade is
            // applied.
            const float k = (0.75f + 0.15f * static_cast<float>(t)) * shade;
            m.Append(*cone, Place({0, base + height * 0.5f, 0}, {radius * 2, height, radius * 2}),
                     Color(0.13f * k, 0.3f * k, 0.17f * k));
        }
        break;
    }
    }
    return std::make_shared<Mesh>(std::move(m));
}

std::shared_ptr<Mesh> BuildKiosk(const Vector3& size) {
    Mesh m; // metres, centred in its box
    // Only the height follows `size`; the plan is always 4 m square once drawn. The roof block
    // runs from 1.22 up to `h`, so the kiosk must be more than 2.44 m high.
    const float h = size.y * 0.5f;
    const Color green(0.15f, 0.36f, 0.3f), dark(0.1f, 0.22f, 0.19f), sign(0.92f, 0.74f, 0.18f);
    AddBlock(m, {-2.f, -h, -2.f}, {2.f, -h + 0.15f, 2.f}, Color(0.5f, 0.5f, 0.5f));
    AddBlock(m, {-1.8f, -h + 0.15f, -1.8f}, {1.8f, 1.f, 1.8f}, green);
    AddBlock(m, {-1.85f, 1.f, -1.85f}, {1.85f, 1.22f, 1.85f}, sign);
    AddBlock(m, {-2.f, 1.22f, -2.f}, {2.f, h, 2.f}, dark);
    // The serving hatch, its counter and a striped awning over it.
    AddBlock(m, {1.8f, -0.15f, -1.2f}, {1.82f, 0.85f, 1.2f}, Color(0.08f, 0.1f, 0.12f));
    AddBlock(m, {1.8f, -0.25f, -1.3f}, {2.15f, -0.17f, 1.3f}, Color(0.7f, 0.7f, 0.68f));
    // Six stripes of 0.5 m cover z -1.5 to 1.5, which is 0.3 m past the hatch at either end. The
    // roll of -25 degrees lowers the outer edge, so the awning slopes away from the wall.
    for (int k = 0; k < 6; ++k) {
        const float z0 = -1.5f + 0.5f * static_cast<float>(k);
        const Color stripe = k % 2 ? Color(0.95f, 0.93f, 0.88f) : Color(0.75f, 0.12f, 0.1f);
        m.Append(*Mesh::SharedPrimitive(PrimitiveType::Box),
                 Place({2.1f, 0.92f, z0 + 0.25f}, {0.7f, 0.04f, 0.5f}, 0, -25), stripe);
    }
    // Posters on the other three sides.
    const Color posters[3] = {{0.85f, 0.8f, 0.7f}, {0.3f, 0.45f, 0.75f}, {0.8f, 0.35f, 0.25f}};
    AddBlock(m, {-1.82f, -0.6f, -1.f}, {-1.8f, 0.7f, 1.f}, posters[0]);
    AddBlock(m, {-1.2f, -0.6f, 1.8f}, {1.2f, 0.7f, 1.82f}, posters[1]);
    AddBlock(m, {-1.2f, -0.6f, -1.82f}, {1.2f, 0.7f, -1.8f}, posters[2]);
    return ToUnitSpace(m, size);
}

std::shared_ptr<Mesh> BuildPlanter(const Vector3& size) {
    Mesh m;
    const float h = size.y * 0.5f, x = size.x * 0.5f, z = size.z * 0.5f, wall = 0.18f;
    const Color concrete(0.62f, 0.61f, 0.58f), soil(0.24f, 0.17f, 0.11f);
    // Two walls run the full width and the other two fit between them, so no faces coincide at the
    // corners. Both sides must be longer than two wall thicknesses, 0.36 m.
    AddBlock(m, {-x, -h, -z}, {x, h, -z + wall}, concrete);
    AddBlock(m, {-x, -h, z - wall}, {x, h, z}, concrete);
    AddBlock(m, {-x, -h, -z + wall}, {-x + wall, h, z - wall}, concrete);
    AddBlock(m, {x - wall, -h, -z + wall}, {x, h, z - wall}, concrete);
    AddBlock(m, {-x + wall, -h, -z + wall}, {x - wall, h - 0.12f, z - wall}, soil);
    // Offsets are in metres and don't grow with `size`. The centres lie just above the rim, so the
    // lower part of each shrub sinks into the soil.
    const Vector3 shrubs[3] = {{-0.5f, h + 0.15f, -0.4f}, {0.55f, h + 0.1f, 0.1f}, {-0.2f, h + 0.05f, 0.6f}};
    for (int k = 0; k < 3; ++k) {
        const float r = 0.55f + 0.2f * Hash(k, 0, 77);
        // The seeds are fixed, so planters of the same size come out identical.
        m.Append(*Crown(Color(0.22f, 0.42f, 0.16f), 70u + static_cast<uint32_t>(k)),
                 Place(shrubs[k], Vector3(r * 2, r * 1.6f, r * 2)));
    }
    return ToUnitSpace(m, size);
}

} // namespace City
