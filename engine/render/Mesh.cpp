/*
 * Builds, merges, saves, loads and uploads triangle meshes kept as parallel arrays. The Build
 * helpers and AddCap append to those arrays; the Create methods then add normals where the builder
 * wrote none and call MarkChanged, which refreshes the bounds and sets dirty_. That flag links the
 * arrays to their GPU copy: Bind uploads when it is set, and Upload clears it. Code that edits the
 * arrays directly must call MarkChanged afterwards, or drawing goes on with the old buffers and
 * the old bounds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/persist/Resources.h"
#include "engine/scene/JsonMath.h"

namespace Engine {

namespace {

// One interleaved vertex as the GPU reads it. Upload takes stride and offsets from this struct,
// but the component counts there are written by hand and must follow a change of type here.
struct GpuVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

// Outward normal, right and up of each box face, seen from outside.
struct BoxFace {
    // In each entry up x right equals normal. AddQuad works its normal out from that product, so
    // swapping two axes would turn a face inward.
    Vector3 normal, right, up;
};
constexpr BoxFace kBoxFaces[6] = {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                  {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                  {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};

// Sizes both the name table and the cache that SharedPrimitive indexes by enum value, so it has to
// grow with PrimitiveType.
constexpr size_t kPrimitiveCount = 8;

// A unit cube around the origin. Each face brings its own four vertices, 24 in all, because
// corners shared between faces could not hold three different normals.
void BuildBox(Mesh& m) {
    for (const BoxFace& f : kBoxFaces)
        m.AddQuad(f.normal * 0.5f, f.right * 0.5f, f.up * 0.5f);
}

// Extent of `v` along a unit axis, whatever its sign.
float Along(const Vector3& v, const Vector3& axis) {
    // The face axes may point the negative way, while a size or a repeat count has no direction.
    return std::abs(glm::dot(v, axis));
}

// The box stays a unit cube; size and tile only set how often the texture repeats. Size (6, 2, 1)
// with tile (2, 1, 1) gives the front face 3 by 2 repeats and the right face 1 by 2.
void BuildTiledBox(Mesh& m, const Vector3& size, const Vector3& tile) {
    auto repeats = [&](const Vector3& axis) {
        const float t = Along(tile, axis);
        // A tile extent of 0 means one repeat, which avoids the division.
        return t > 0 ? Along(size, axis) / t : 1.f;
    };
    for (const BoxFace& f : kBoxFaces)
        m.AddQuad(f.normal * 0.5f, f.right * 0.5f, f.up * 0.5f, {0, 0}, {repeats(f.right), repeats(f.up)});
}

// Each face is a grid that is flat inside and bends over quarter circles at its rim; a grid point p on the
// unit cube moves to the sphere of `radius` around its nearest point on the inner box, so neighbouring
// faces meet without a seam.
void BuildRoundedBox(Mesh& m, float radius, int segments) {
    // Half the edge of the inner box that the rounding is measured from: radius 0.2 leaves 0.3,
    // radius 0.5 leaves 0 and so a sphere.
    const float inner = 0.5f - radius;
    std::vector<float> steps; // grid coordinates on -0.5..0.5, evenly spaced in angle over the rounding
    // An offset of radius * tan(angle) on the face plane is seen from the inner box's edge at that
    // angle, so equal angles give equal arcs. Radius 0.2 with 3 segments gives about -0.5, -0.415,
    // -0.354, and the next line adds -0.3.
    for (int k = segments; k >= 1; --k)
        steps.push_back(-inner - radius * std::tan(static_cast<float>(k) / static_cast<float>(segments) *
                                                   Math::PI * 0.25f));
    steps.push_back(-inner);
    // Mirrors the list from its end, which keeps the coordinates rising: the 4 values of the
    // example become 8, from -0.5 to 0.5.
    for (size_t i = steps.size(); i-- > 0;)
        steps.push_back(-steps[i]);
    const auto n = static_cast<uint32_t>(steps.size());
    for (const BoxFace& f : kBoxFaces) {
        // Taken before the face's vertices are added, since the indices below count from it.
        const auto base = static_cast<uint32_t>(m.vertices.size());
        for (uint32_t j = 0; j < n; ++j)
            for (uint32_t i = 0; i < n; ++i) {
                const Vector3 p = f.normal * 0.5f + f.right * steps[i] + f.up * steps[j];
                // In the flat middle only the normal's axis is clamped, so p - core points
                // straight out; towards the rim more axes are clamped and the direction leans
                // over.
                const Vector3 core = glm::clamp(p, Vector3(-inner), Vector3(inner));
                // With radius 0 the inner box is the whole cube and p - core is zero, which has no
                // direction, so the face's own normal is used.
                const Vector3 normal = radius > 0 ? Math::Normalized(p - core) : f.normal;
                m.vertices.push_back(core + normal * radius);
                m.normals.push_back(normal);
                // Texture coordinates come from the flat grid, before the point is bent.
                m.uvs.emplace_back(steps[i] + 0.5f, steps[j] + 0.5f);
            }
        for (uint32_t j = 0; j + 1 < n; ++j)
            for (uint32_t i = 0; i + 1 < n; ++i) {
                // a, b, c and d run around the cell from its lower left corner; a, c, b and a, d,
                // c is the same winding as in AddQuad.
                const uint32_t a = base + j * n + i, b = a + 1, c = a + n + 1, d = a + n;
                m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
            }
    }
}

// A surface of revolution around Y from a profile of (radius, height) points.
void BuildLathe(Mesh& m, const std::vector<Vector2>& profile, int segments) {
    // The profile needs at least two points, as v divides by rings - 1, and must run from bottom
    // to top for the faces to point outward. No normals are written; callers supply them.
    const auto rings = static_cast<uint32_t>(profile.size());
    for (uint32_t r = 0; r < rings; ++r) {
        // One column more than segments: the last repeats the first position with u = 1, so the
        // texture does not run backwards across the closing strip.
        for (int s = 0; s <= segments; ++s) {
            const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.f * Math::PI;
            const Vector3 dir(std::sin(a), 0, std::cos(a));
            const Vector2 p = profile[r];
            m.vertices.push_back(dir * p.x + Vector3(0, p.y, 0));
            m.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                               static_cast<float>(r) / static_cast<float>(rings - 1));
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < rings; ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        }
}

// A sphere of the given radius; with halfCylinder > 0 the two halves move apart into a capsule.
void BuildSphere(Mesh& m, float radius, float halfCylinder, int rings) {
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings) * Math::PI; // 0 bottom .. pi top
        const Vector2 p(std::sin(t) * radius, -std::cos(t) * radius);
        // The equator is added twice for a capsule, once for each half, and the strip between the
        // two is the cylinder. Radius 0.5 and halfCylinder 0.5 with 16 rings give 18 profile
        // points from y = -1 to 1.
        if (i * 2 == rings && halfCylinder > 0) profile.emplace_back(p.x, -halfCylinder);
        profile.emplace_back(p.x, p.y + (i * 2 < rings ? -halfCylinder : halfCylinder));
    }
    BuildLathe(m, profile, 24);
}

// A flat disc facing up (side > 0) or down at height y, as a fan.
void AddCap(Mesh& m, float y, float radius, float side, int segments) {
    // The cap has vertices of its own instead of the side's rim, so the edge stays sharp once
    // normals are set. It writes no normals itself.
    const auto center = static_cast<uint32_t>(m.vertices.size());
    m.vertices.emplace_back(0, y, 0);
    m.uvs.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.f * Math::PI;
        m.vertices.emplace_back(std::sin(a) * radius, y, std::cos(a) * radius);
        m.uvs.emplace_back(0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        // Clockwise seen from outside: the bottom cap is seen from below.
        if (side > 0)
            m.indices.insert(m.indices.end(), {center, center + 1 + s, center + 2 + s});
        else
            m.indices.insert(m.indices.end(), {center, center + 2 + s, center + 1 + s});
    }
}

// Radius 0.5 and height 2, from y = -1 to 1, matching the capsule's overall size.
void BuildCylinder(Mesh& m) {
    BuildLathe(m, {{0.5f, -1.f}, {0.5f, 1.f}}, 24);
    AddCap(m, -1.f, 0.5f, -1.f, 24);
    AddCap(m, 1.f, 0.5f, 1.f, 24);
}

// The side gets its exact slanted normals (a cone's tip would otherwise shade as facets); caps face out.
void BuildFrustum(Mesh& m, float bottom, float top, int segments) {
    BuildLathe(m, {{bottom, -0.5f}, {top, 0.5f}}, segments);
    // Normals go in ring by ring with segments + 1 each, the order in which BuildLathe wrote its
    // vertices.
    for (int ring = 0; ring < 2; ++ring)
        for (int s = 0; s <= segments; ++s) {
            const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.f * Math::PI;
            // The side moves inward by bottom - top over a height of 1, so its normal rises by
            // that much per unit outward: 0.5 for the cone, 0 for equal radii, negative when the
            // top is wider.
            m.normals.push_back(Math::Normalized(Vector3(std::sin(a), bottom - top, std::cos(a))));
        }
    if (bottom > 0) AddCap(m, -0.5f, bottom, -1.f, segments);
    // resize fills only the vertices just added, here the bottom cap. It has to come before the
    // top cap is added, or that cap would get downward normals as well; with no cap it changes
    // nothing.
    m.normals.resize(m.vertices.size(), Vector3(0, -1, 0));
    if (top > 0) AddCap(m, 0.5f, top, 1.f, segments);
    m.normals.resize(m.vertices.size(), Vector3(0, 1, 0));
}

template <class T>
void ReadArray(const nlohmann::json& j, const char* key, std::vector<T>& out, const std::string& path) {
    // A missing key leaves the array as it was, so FromJson can treat fields as optional.
    if (!j.contains(key)) return;
    try {
        out = j.at(key).get<std::vector<T>>();
    } catch (const std::exception& e) {
        throw AssetError(path, path + ": field '" + key + "': " + e.what());
    }
}

} // namespace

// Names must match exactly, case included, with "Cube" as a second name for Box. On failure out is
// left untouched.
bool ParsePrimitiveType(const std::string& name, PrimitiveType& out) {
    static constexpr std::array<std::pair<const char*, PrimitiveType>, kPrimitiveCount> kNames{
        {{"Box", PrimitiveType::Box},
         {"Sphere", PrimitiveType::Sphere},
         {"Capsule", PrimitiveType::Capsule},
         {"Cylinder", PrimitiveType::Cylinder},
         {"Plane", PrimitiveType::Plane},
         {"Quad", PrimitiveType::Quad},
         {"Cone", PrimitiveType::Cone},
         {"RoundedBox", PrimitiveType::RoundedBox}}};
    for (const auto& [n, t] : kNames)
        if (name == n || (name == "Cube" && t == PrimitiveType::Box)) {
            out = t;
            return true;
        }
    return false;
}

// Call after any change to the arrays: it schedules an upload at the next Bind and brings the
// bounds up to date.
void Mesh::MarkChanged() {
    dirty_ = true;
    RecalculateBounds();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    MarkChanged();
}

// Goes over all vertices, including those no triangle uses. An empty mesh gets default bounds, as
// there is no first vertex to start from.
void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const Vector3& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_ = Bounds::FromMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    // Starts from zero sums: each triangle adds its normal to its three corners, so vertices
    // shared by faces end up smooth and separate ones stay flat.
    normals.assign(vertices.size(), Vector3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Triangles that name a vertex outside the array are skipped, not read.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left-handed: clockwise winding seen from outside gives an outward normal.
        const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // Added at full length, which is twice the triangle's area, so large faces weigh more in
        // the average than slivers.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals)
        n = Math::Normalized(n);
    // Bounds depend on positions alone, so only the GPU copy is out of date here.
    dirty_ = true;
}

// Makes a new mesh on each call, which the caller may edit; SharedPrimitive is the one that
// reuses.
std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    switch (type) {
    case PrimitiveType::Box:
        m->name = "Box";
        BuildBox(*m);
        break;
    case PrimitiveType::Sphere:
        m->name = "Sphere";
        BuildSphere(*m, 0.5f, 0.f, 16);
        // Needed because the lathe and the caps write no normals. The box, plane, quad, cone and
        // rounded box get theirs while being built, and averaging would replace the cone's exact
        // ones.
        m->RecalculateNormals();
        break;
    case PrimitiveType::Capsule:
        m->name = "Capsule";
        BuildSphere(*m, 0.5f, 0.5f, 16);
        m->RecalculateNormals();
        break;
    case PrimitiveType::Cylinder:
        m->name = "Cylinder";
        BuildCylinder(*m);
        m->RecalculateNormals();
        break;
    case PrimitiveType::Plane:
        m->name = "Plane";
        // Half extents of 5 make a 10 by 10 square; right +x and up +z give a normal of +y.
        m->AddQuad({0, 0, 0}, {5, 0, 0}, {0, 0, 5});
        break;
    case PrimitiveType::Quad:
        m->name = "Quad";
        // Right +x and up +y make the quad face -z.
        m->AddQuad({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
        break;
    case PrimitiveType::Cone:
        m->name = "Cone";
        BuildFrustum(*m, 0.5f, 0.f, 24);
        break;
    case PrimitiveType::RoundedBox:
        m->name = "RoundedBox";
        BuildRoundedBox(*m, 0.2f, 3);
        break;
    }
    m->MarkChanged();
    return m;
}

// Built at first use and kept for the rest of the program. All callers get the same object, so an
// edit through one pointer shows everywhere.
std::shared_ptr<Mesh> Mesh::SharedPrimitive(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, kPrimitiveCount> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = CreatePrimitive(type);
    return slot;
}

std::shared_ptr<Mesh> Mesh::CreateTiledBox(const Vector3& size, const Vector3& tile) {
    auto m = std::make_shared<Mesh>();
    m->name = "TiledBox";
    BuildTiledBox(*m, size, tile);
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateRoundedBox(float radius, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "RoundedBox";
    // A radius above 0.5 would make the inner box negative, and without any segment the grid would
    // stop at the inner box and leave out the rim.
    BuildRoundedBox(*m, std::clamp(radius, 0.f, 0.5f), std::max(segments, 1));
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateFrustum(float bottom, float top, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "Frustum";
    // Negative radii become 0, which also drops that end's cap; three segments are the fewest that
    // enclose a volume.
    BuildFrustum(*m, std::max(bottom, 0.f), std::max(top, 0.f), std::max(segments, 3));
    m->MarkChanged();
    return m;
}

void Mesh::AddQuad(const Vector3& center, const Vector3& halfRight, const Vector3& halfUp, Vector2 uvMin,
                   Vector2 uvMax) {
    // Adds four vertices and two triangles. Only dirty_ is set, not the bounds, so callers finish
    // with MarkChanged once all quads are in.
    const auto base = static_cast<uint32_t>(vertices.size());
    // Left-handed: seen from the front, right and up span a normal pointing at the viewer.
    const Vector3 normal = Math::Normalized(glm::cross(halfUp, halfRight));
    vertices.insert(vertices.end(), {center - halfRight - halfUp, center + halfRight - halfUp,
                                     center + halfRight + halfUp, center - halfRight + halfUp});
    // Earlier vertices may have come without normals or texture coordinates. Padding up to base
    // keeps entry i of each array tied to vertex i; without it the new values would land on older
    // vertices.
    normals.resize(base, Vector3(0, 1, 0));
    normals.insert(normals.end(), 4, normal);
    uvs.resize(base, Vector2(0));
    uvs.insert(uvs.end(), {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}});
    // Colours stay absent until some vertex has one, and an empty array is drawn as white.
    if (!colors.empty()) colors.resize(vertices.size(), Color::White());
    // Front faces wind clockwise seen from outside (left-handed frame); back faces are culled.
    indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    dirty_ = true;
}

void Mesh::Append(const Mesh& other, const Matrix4& transform, const Color& tint) {
    if (&other == this) { // appending to itself would read arrays while they grow
        // Only the arrays are copied, as Append reads nothing else from its source. The call below
        // gets a different object, so it does not come back here.
        Mesh copy;
        copy.vertices = vertices;
        copy.normals = normals;
        copy.uvs = uvs;
        copy.colors = colors;
        copy.indices = indices;
        Append(copy, transform, tint);
        return;
    }
    // The vertex count before anything is added: the padding below fills up to it and the new
    // indices are shifted by it.
    const size_t base = vertices.size();
    const glm::mat3 linear(transform);
    // Keeps normals perpendicular under uneven scale: stretching x by 2 turns direction (1, 1, 0)
    // into (0.5, 1, 0), which is normalized afterwards.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (const Vector3& v : other.vertices)
        vertices.push_back(Vector3(transform * Vector4(v, 1.f)));
    // An optional array is filled in as soon as either mesh has it, with defaults for the side
    // that lacks it.
    if (!normals.empty() || !other.normals.empty()) {
        normals.resize(base, Vector3(0, 1, 0));
        for (size_t i = 0; i < other.vertices.size(); ++i)
            normals.push_back(i < other.normals.size() ? Math::Normalized(normalMatrix * other.normals[i])
                                                       : Vector3(0, 1, 0));
    }
    if (!uvs.empty() || !other.uvs.empty()) {
        uvs.resize(base, Vector2(0));
        for (size_t i = 0; i < other.vertices.size(); ++i)
            uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2(0));
    }
    // A tint other than white also forces colours into being. It multiplies the appended vertices
    // only; those already here are padded with white.
    if (!colors.empty() || !other.colors.empty() || !(tint == Color::White())) {
        colors.resize(base, Color::White());
        for (size_t i = 0; i < other.vertices.size(); ++i) {
            const Color c = i < other.colors.size() ? other.colors[i] : Color::White();
            colors.emplace_back(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
        }
    }
    // A mirroring transform turns faces inside out unless their winding turns with it.
    const bool mirrored = glm::determinant(linear) < 0;
    const auto offset = static_cast<uint32_t>(base);
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const uint32_t a = other.indices[i] + offset, b = other.indices[i + 1] + offset,
                       c = other.indices[i + 2] + offset;
        // Scaling by (-1, 1, 1) has determinant -1, so triangle a, b, c is stored as a, c, b.
        if (mirrored)
            indices.insert(indices.end(), {a, c, b});
        else
            indices.insert(indices.end(), {a, b, c});
    }
    // Goes over the whole mesh again, so a long run of Append calls costs more with each one.
    MarkChanged();
}

nlohmann::json Mesh::ToJson(int decimals) const {
    // With 3 decimals the scale is 1000, and 1.23456 is written as 1.235.
    const double scale = std::pow(10.0, decimals);
    auto round = [scale](float v) {
        const double r = std::round(static_cast<double>(v) * scale) / scale;
        return r == 0 ? 0.0 : r; // no "-0.0" in the file
    };
    auto rows = [&](const auto& items, auto&& row) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& item : items)
            a.push_back(row(item));
        return a;
    };
    nlohmann::json j;
    j["vertices"] = rows(vertices, [&](const Vector3& v) {
        return nlohmann::json{round(v.x), round(v.y), round(v.z)};
    });
    // Empty optional arrays are left out, which FromJson accepts; written as they are, the rows
    // keep one entry per vertex.
    if (!normals.empty())
        j["normals"] = rows(normals, [&](const Vector3& v) {
            return nlohmann::json{round(v.x), round(v.y), round(v.z)};
        });
    if (!uvs.empty())
        j["uvs"] = rows(uvs, [&](const Vector2& v) { return nlohmann::json{round(v.x), round(v.y)}; });
    if (!colors.empty())
        j["colors"] = rows(colors, [&](const Color& c) {
            return nlohmann::json{round(c.r), round(c.g), round(c.b), round(c.a)};
        });
    j["indices"] = indices;
    return j;
}

std::shared_ptr<Mesh> Mesh::FromJson(const std::string& assetPath) {
    const nlohmann::json j = Resources::LoadJson(assetPath);
    auto m = std::make_shared<Mesh>();
    m->name = assetPath;
    ReadArray(j, "vertices", m->vertices, assetPath);
    ReadArray(j, "normals", m->normals, assetPath);
    ReadArray(j, "uvs", m->uvs, assetPath);
    ReadArray(j, "colors", m->colors, assetPath);
    ReadArray(j, "indices", m->indices, assetPath);
    const size_t n = m->vertices.size();
    // An optional array is either absent or complete: with 4 vertices, 3 uvs are refused.
    auto check = [&](size_t count, const char* field) {
        if (count != 0 && count != n)
            throw AssetError(assetPath, assetPath + ": field '" + field + "' needs one entry per vertex");
    };
    check(m->normals.size(), "normals");
    check(m->uvs.size(), "uvs");
    check(m->colors.size(), "colors");
    if (m->indices.size() % 3 != 0)
        throw AssetError(assetPath, assetPath + ": field 'indices' is not a list of triangles");
    // Upload passes the indices on without looking at them, so one beyond the vertices has to be
    // stopped here.
    for (uint32_t i : m->indices)
        if (i >= n) throw AssetError(assetPath, assetPath + ": field 'indices' names a missing vertex");
    // Normals are worked out only when the file has none, so authored ones are kept.
    if (m->normals.empty()) m->RecalculateNormals();
    m->MarkChanged();
    return m;
}

void Mesh::Upload() {
    // The GL objects are made at the first upload and reused later, so this needs a current
    // context.
    if (!vao_.valid()) {
        vao_ = Gl::MakeVertexArray();
        vbo_ = Gl::MakeBuffer();
        ibo_ = Gl::MakeBuffer();
    }
    // Interleaves the arrays and fills gaps with an upward normal, uv (0, 0) and white, so short
    // or empty arrays are never read past their end.
    std::vector<GpuVertex> data(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        data[i].position = vertices[i];
        data[i].normal = i < normals.size() ? normals[i] : Vector3(0, 1, 0);
        data[i].uv = i < uvs.size() ? uvs[i] : Vector2(0);
        data[i].color = i < colors.size() ? colors[i] : Color::White();
    }
    // Bound first because the vertex array records what follows: the index buffer binding and, for
    // each attribute, the buffer bound to GL_ARRAY_BUFFER at that moment.
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
    // Replaces the whole storage, so the mesh may have grown or shrunk since the last upload.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GpuVertex)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    auto attrib = [&](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(VertexSlot::Position, 3, offsetof(GpuVertex, position));
    attrib(VertexSlot::Normal, 3, offsetof(GpuVertex, normal));
    attrib(VertexSlot::Uv, 2, offsetof(GpuVertex, uv));
    attrib(VertexSlot::Color, 4, offsetof(GpuVertex, color));
    dirty_ = false;
}

// Uploads late, at the first use after a change, so many edits cost one upload. Either branch
// leaves the vertex array bound for the draw call.
void Mesh::Bind() {
    if (dirty_ || !vao_.valid())
        Upload();
    else
        glBindVertexArray(vao_.get());
}

} // namespace Engine
