#include "tools/city/GroundMeshes.h"

#include <algorithm>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/city/CityTextures.h"

namespace City {

namespace {

using Engine::Matrix4;

const Color kKerb(1.2f, 1.2f, 1.17f); // kerb stones: the paving's texture, lighter

// A box over `a` from `bottom` to `top`, `origin` taken off; its top's texture runs in world metres, so
// slabs side by side continue one pattern.
void AddSlab(Mesh& m, const Area& a, float bottom, float top, float tile, const Vector3& origin,
             const Color& tint = Color::White()) {
    if (a.width() <= 0 || a.depth() <= 0) return;
    const Vector3 size(a.width(), top - bottom, a.depth());
    const Vector3 centre((a.x0 + a.x1) * 0.5f, (top + bottom) * 0.5f, (a.z0 + a.z1) * 0.5f);
    const size_t first = m.vertices.size();
    m.Append(*Mesh::CreateTiledBox(size, Vector3(tile)),
             glm::scale(glm::translate(Matrix4(1.f), centre - origin), size), tint);
    for (size_t i = first; i < m.vertices.size(); ++i)
        if (m.normals[i].y > 0.99f)
            m.uvs[i] = {(m.vertices[i].x + origin.x) / tile, (m.vertices[i].z + origin.z) / tile};
}

void AddKerbs(Mesh& m, const Block& b, float tile, const Vector3& origin) {
    const Area& a = b.area;
    const float w = kKerbWidth;
    if (b.kerb[West]) AddSlab(m, {a.x0, a.z0, a.x0 + w, a.z1}, 0, kKerbTop, tile, origin, kKerb);
    if (b.kerb[East]) AddSlab(m, {a.x1 - w, a.z0, a.x1, a.z1}, 0, kKerbTop, tile, origin, kKerb);
    if (b.kerb[South]) AddSlab(m, {a.x0, a.z0, a.x1, a.z0 + w}, 0, kKerbTop, tile, origin, kKerb);
    if (b.kerb[North]) AddSlab(m, {a.x0, a.z1 - w, a.x1, a.z1}, 0, kKerbTop, tile, origin, kKerb);
}

Area LawnArea(const Block& b) {
    return {b.area.x0 + b.inset[West], b.area.z0 + b.inset[South], b.area.x1 - b.inset[East],
            b.area.z1 - b.inset[North]};
}

} // namespace

std::shared_ptr<Mesh> GroundSlab(const CityPlan& plan, const Vector3& centre, const Vector3& size) {
    const Area top{centre.x - size.x * 0.5f, centre.z - size.z * 0.5f, centre.x + size.x * 0.5f,
                   centre.z + size.z * 0.5f};
    // Cut the slab's top along every edge in the plan; each piece is road, or covered by something else.
    std::set<float> xs{top.x0, top.x1}, zs{top.z0, top.z1};
    auto cuts = [&](const Area& a) {
        for (float x : {a.x0, a.x1})
            if (x > top.x0 && x < top.x1) xs.insert(x);
        for (float z : {a.z0, a.z1})
            if (z > top.z0 && z < top.z1) zs.insert(z);
    };
    std::vector<Area> covered{plan.promenade, plan.lake};
    for (const Block& b : plan.blocks)
        covered.push_back(b.area);
    for (const Area& a : covered)
        cuts(a);
    for (const Road& r : plan.roads)
        cuts(r.area);

    auto m = std::make_shared<Mesh>();
    const Vector3 tile(kAsphaltTileMetres, 1, kAsphaltTileMetres);
    const auto sides = Mesh::CreateTiledBox(size, tile);
    std::vector<uint32_t> kept;
    for (size_t i = 0; i + 2 < sides->indices.size(); i += 3)
        if (sides->normals[sides->indices[i]].y < 0.99f)
            kept.insert(kept.end(), {sides->indices[i], sides->indices[i + 1], sides->indices[i + 2]});
    sides->indices = std::move(kept);
    m->Append(*sides);
    for (auto x = xs.begin(); std::next(x) != xs.end(); ++x)
        for (auto z = zs.begin(); std::next(z) != zs.end(); ++z) {
            const float x0 = *x, x1 = *std::next(x), z0 = *z, z1 = *std::next(z);
            const float cx = (x0 + x1) * 0.5f, cz = (z0 + z1) * 0.5f;
            if (std::any_of(covered.begin(), covered.end(),
                            [&](const Area& a) { return a.Contains(cx, cz); }))
                continue;
            // In the slab's unit space; the texture in world metres.
            m->AddQuad({(cx - centre.x) / size.x, 0.5f, (cz - centre.z) / size.z},
                       {(x1 - x0) * 0.5f / size.x, 0, 0}, {0, 0, (z1 - z0) * 0.5f / size.z},
                       {x0 / tile.x, z0 / tile.z}, {x1 / tile.x, z1 / tile.z});
        }
    return m;
}

std::shared_ptr<Mesh> PavedBlock(const Block& b, const Vector3& origin) {
    auto m = std::make_shared<Mesh>();
    const float tile = kPavingTileMetres;
    const Area& a = b.area;
    if (!b.park) {
        AddSlab(*m, a, -kPavingTop, kPavingTop, tile, origin);
    } else {
        // A border round the lawn, which lies beside it rather than over it.
        const Area lawn = LawnArea(b);
        AddSlab(*m, {a.x0, a.z0, a.x1, lawn.z0}, -kPavingTop, kPavingTop, tile, origin);
        AddSlab(*m, {a.x0, lawn.z1, a.x1, a.z1}, -kPavingTop, kPavingTop, tile, origin);
        AddSlab(*m, {a.x0, lawn.z0, lawn.x0, lawn.z1}, -kPavingTop, kPavingTop, tile, origin);
        AddSlab(*m, {lawn.x1, lawn.z0, a.x1, lawn.z1}, -kPavingTop, kPavingTop, tile, origin);
    }
    AddKerbs(*m, b, tile, origin);
    return m;
}

std::shared_ptr<Mesh> Lawn(const Block& b, const Vector3& origin) {
    auto m = std::make_shared<Mesh>();
    AddSlab(*m, LawnArea(b), -kPavingTop, kLawnTop, kGrassTileMetres, origin);
    return m;
}

std::shared_ptr<Mesh> PromenadeWalk(const CityPlan& plan, const Vector3& origin) {
    auto m = std::make_shared<Mesh>();
    const float tile = kPromenadeTileMetres;
    const Block walk{"Promenade", plan.promenade, false, {true, true, false, false}, {}};
    AddSlab(*m, plan.promenade, -kPavingTop, kPavingTop, tile, origin);
    AddKerbs(*m, walk, tile, origin);
    const Color edging(0.45f, 0.43f, 0.4f);
    for (const TreeSpot& t : plan.trees) {
        if (!plan.promenade.Contains(t.position.x, t.position.z)) continue;
        const float x = t.position.x, z = t.position.z, r = 0.8f, w = 0.12f, h = kPavingTop + 0.06f;
        AddSlab(*m, {x - r, z - r, x + r, z - r + w}, 0, h, tile, origin, edging);
        AddSlab(*m, {x - r, z + r - w, x + r, z + r}, 0, h, tile, origin, edging);
        AddSlab(*m, {x - r, z - r + w, x - r + w, z + r - w}, 0, h, tile, origin, edging);
        AddSlab(*m, {x + r - w, z - r + w, x + r, z + r - w}, 0, h, tile, origin, edging);
    }
    return m;
}

} // namespace City
