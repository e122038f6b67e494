// The mesh builders generated content is made from: closed, outward-facing surfaces, texture tiling that
// follows the size a box is meant for, and merging that keeps surfaces, normals and colours right.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "tests/engine/persist/EnvVar.h"
#include "tests/engine/persist/TempFolder.h"

namespace Engine {
namespace {

// Every edge of a closed surface is shared by two triangles running it in opposite directions, and each
// triangle's winding (clockwise seen from outside) agrees with the normals of its corners; for a convex
// shape round the origin those normals also point away from it.
void ExpectClosedAndOutward(const Mesh& m, const std::string& what, bool convexAboutOrigin = false) {
    SCOPED_TRACE(what);
    // Normals are looked up by vertex index below, so a length mismatch has to end the check here.
    // The assertion leaves only this helper; the calling test carries on.
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    // Corners that share a position but differ in normal or texture coordinate are separate
    // vertices, which would make each hard edge look like a hole. Positions rounded to 1e-4 give
    // them one common id.
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> weld(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vector3& v = m.vertices[i];
        const auto key =
            std::make_tuple(std::lround(v.x * 1e4), std::lround(v.y * 1e4), std::lround(v.z * 1e4));
        // emplace leaves an existing entry alone and returns it, so a repeated position gets its
        // first id back and a new one gets the next number: the third distinct position becomes 2.
        weld[i] = ids.emplace(key, static_cast<int>(ids.size())).first->second;
    }
    std::map<std::pair<int, int>, int> edges; // directed, counted
    // Written as t + 2 < size because size - 2 would wrap round for an empty mesh.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const int wa = weld[a], wb = weld[b], wc = weld[c];
        // Such a triangle has hardly any area, so its face vector would fail the sign test, and
        // the edge it runs there and back would be counted a second time on top of its
        // neighbours'.
        if (wa == wb || wb == wc || wa == wc) continue; // a sliver at a pole
        // Clockwise corners give a vector pointing outwards here: (0,0,0), (0,0,1), (1,0,0),
        // clockwise seen from above, yields (0,1,0). Its length does not matter, since only the
        // sign of the dot product is tested.
        const Vector3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        for (uint32_t corner : {a, b, c}) {
            EXPECT_GT(glm::dot(face, m.normals[corner]), 0.f) << "triangle " << t / 3 << " faces inwards";
            if (convexAboutOrigin) {
                EXPECT_GT(glm::dot(m.normals[corner], m.vertices[corner]), 0.f)
                    << "a normal points to the centre";
            }
        }
        // Edges are counted by direction, so 3-5 and 5-3 are separate entries; a closed surface
        // has each of them exactly once.
        ++edges[{wa, wb}];
        ++edges[{wb, wc}];
        ++edges[{wc, wa}];
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " runs the same way twice";
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u)
            << "edge " << edge.first << "-" << edge.second << " borders a hole";
    }
}

TEST(MeshBuilder, SolidShapesAreClosedAndFaceOutwards) {
    const std::pair<std::string, std::function<std::shared_ptr<Mesh>()>> shapes[] = {
        {"box", [] { return Mesh::CreatePrimitive(PrimitiveType::Box); }},
        {"sphere", [] { return Mesh::CreatePrimitive(PrimitiveType::Sphere); }},
        {"capsule", [] { return Mesh::CreatePrimitive(PrimitiveType::Capsule); }},
        {"cylinder", [] { return Mesh::CreatePrimitive(PrimitiveType::Cylinder); }},
        {"cone", [] { return Mesh::CreatePrimitive(PrimitiveType::Cone); }},
        {"rounded box", [] { return Mesh::CreatePrimitive(PrimitiveType::RoundedBox); }},
        {"rounded box of radius 0 (a box)", [] { return Mesh::CreateRoundedBox(0, 2); }},
        {"rounded box of radius 0.5 (a ball)", [] { return Mesh::CreateRoundedBox(0.5f, 4); }},
        {"frustum", [] { return Mesh::CreateFrustum(0.5f, 0.2f, 7); }},
        {"tiled box",
         [] {
             return Mesh::CreateTiledBox({14, 24, 10}, {3, 3, 3});
         }},
    };
    // These shapes are all convex and hold the origin, so the stricter test on the normals applies
    // too.
    for (const auto& [name, make] : shapes)
        ExpectClosedAndOutward(*make(), name, true);
}

TEST(MeshBuilder, ATiledBoxRepeatsItsTextureOncePerTileOfTheSizeItIsMeantFor) {
    // The repeats come out whole: 14 / 3.5 = 4 along X, 24 / 3 = 8 along Y and 10 / 2.5 = 4 along
    // Z.
    const Vector3 size(14, 24, 10), tile(3.5f, 3, 2.5f);
    const auto m = Mesh::CreateTiledBox(size, tile);
    // Face (by its normal): repeats across, repeats up.
    const struct {
        Vector3 normal;
        float across, up;
    } faces[] = {{{0, 0, -1}, 14 / 3.5f, 24 / 3.f}, {{0, 0, 1}, 14 / 3.5f, 24 / 3.f},
                 {{1, 0, 0}, 10 / 2.5f, 24 / 3.f},  {{-1, 0, 0}, 10 / 2.5f, 24 / 3.f},
                 {{0, 1, 0}, 14 / 3.5f, 10 / 2.5f}, {{0, -1, 0}, 14 / 3.5f, 10 / 2.5f}};
    for (const auto& f : faces) {
        // Starting with the limits reversed lets the first corner set both. Only the span is
        // compared later, so the texture may start at any offset.
        Vector2 lo(1e9f), hi(-1e9f);
        int corners = 0;
        // Normals of neighbouring faces are at right angles and give a dot product of 0, so the
        // threshold picks out the corners of this face alone.
        for (size_t i = 0; i < m->vertices.size(); ++i)
            if (glm::dot(m->normals[i], f.normal) > 0.99f) {
                lo = glm::min(lo, m->uvs[i]);
                hi = glm::max(hi, m->uvs[i]);
                ++corners;
            }
        SCOPED_TRACE(testing::Message() << "face " << f.normal.x << "," << f.normal.y << "," << f.normal.z);
        // Four means that the face has corners of its own; shared ones could not carry a different
        // tiling for each face.
        EXPECT_EQ(corners, 4);
        EXPECT_NEAR(hi.x - lo.x, f.across, 1e-4f);
        EXPECT_NEAR(hi.y - lo.y, f.up, 1e-4f);
    }
    // A tile of no size means once across the face.
    const auto once = Mesh::CreateTiledBox({7, 1, 20}, {0, 0, 0});
    // Dividing by a tile of 0 would give infinite coordinates, which these limits would catch.
    for (const Vector2& uv : once->uvs) {
        EXPECT_LE(uv.x, 1.f);
        EXPECT_LE(uv.y, 1.f);
    }
}

TEST(MeshBuilder, RoundedBoxFillsTheUnitCubeButForItsCorners) {
    for (float radius : {0.1f, 0.2f, 0.45f}) {
        SCOPED_TRACE(radius);
        const auto m = Mesh::CreateRoundedBox(radius, 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(m->bounds().size()[k], 1.f, 1e-4f);
        // The farthest a vertex reaches towards a corner: the corner's sphere along the diagonal.
        float reach = 0;
        for (const Vector3& v : m->vertices)
            reach = std::max(reach, std::abs(v.x) + std::abs(v.y) + std::abs(v.z));
        // The corner sphere's centre lies at 0.5 - radius on each axis, and the point on its
        // diagonal adds radius / sqrt(3) per axis. For radius 0.2 the sum is 0.9 + 0.346 = 1.246,
        // against 1.5 for a sharp corner.
        EXPECT_NEAR(reach, 3 * (0.5f - radius) + radius * std::sqrt(3.f), 1e-4f);
    }
}

TEST(MeshBuilder, FrustumHasItsRadiiAndSlantedNormals) {
    const auto m = Mesh::CreateFrustum(0.5f, 0.25f, 12);
    float bottom = 0, top = 0;
    for (size_t i = 0; i < m->vertices.size(); ++i) {
        const Vector3& v = m->vertices[i];
        // Distance from the Y axis; the largest one in each half of the height is that end's
        // radius.
        const float r = std::hypot(v.x, v.z);
        (v.y < 0 ? bottom : top) = std::max(v.y < 0 ? bottom : top, r);
        const Vector3& n = m->normals[i];
        if (std::abs(n.y) < 0.99f) { // the side, not a cap: leans up as the side narrows
            // The radius shrinks by 0.5 - 0.25 = 0.25 over a height of 1, so the side's normal
            // rises 0.25 for each unit it points outwards. Caps are left out because their normals
            // have no horizontal part to divide by.
            EXPECT_NEAR(n.y / std::hypot(n.x, n.z), 0.25f, 1e-4f);
        }
    }
    EXPECT_NEAR(bottom, 0.5f, 1e-4f);
    EXPECT_NEAR(top, 0.25f, 1e-4f);
    EXPECT_NEAR(m->bounds().size().y, 1.f, 1e-4f);
}

TEST(MeshBuilder, AppendMovesSurfacesNormalsAndColoursAlong) {
    const auto box = Mesh::SharedPrimitive(PrimitiveType::Box);
    const auto cone = Mesh::CreatePrimitive(PrimitiveType::Cone);
    const struct {
        const char* name;
        Matrix4 transform;
    } cases[] = {
        {"moved and turned", glm::rotate(glm::translate(Matrix4(1.f), {3, 0, 0}), 1.f, Vector3(0, 1, 0))},
        {"stretched", glm::scale(Matrix4(1.f), {4, 0.5f, 2})},
        {"mirrored", glm::scale(Matrix4(1.f), {-1, 1, 1})},
    };
    for (const auto& c : cases) {
        Mesh m;
        // Mirroring turns clockwise triangles counter-clockwise, so the check below passes only if
        // Append reverses their order as well. Uneven scaling likewise needs normals that follow
        // the surface and not just the matrix.
        m.Append(*cone, c.transform);
        // The convex test stays off because the moved cone no longer surrounds the origin.
        ExpectClosedAndOutward(m, c.name);
        // The untransformed apex is at (0, 0.5, 0); the w of 1 makes the translation count.
        // Stretched, it ends up at (0, 0.25, 0).
        const Vector3 apex(c.transform * Vector4(0, 0.5f, 0, 1));
        bool found = false;
        for (const Vector3& v : m.vertices)
            found = found || Math::Magnitude(v - apex) < 1e-4f;
        EXPECT_TRUE(found) << c.name << ": the apex did not move with the transform";
    }

    // Colours: the uncoloured part reads white, the tinted part takes the tint times its own colours.
    Mesh m;
    m.Append(*box);
    EXPECT_TRUE(m.colors.empty());
    const Color red(1, 0, 0, 1);
    // The first tinted part has to fill in white for the vertices already there, or the colours
    // would no longer line up with them.
    m.Append(*box, Matrix4(1.f), red);
    ASSERT_EQ(m.colors.size(), m.vertices.size());
    EXPECT_EQ(m.colors.front(), Color::White());
    EXPECT_EQ(m.colors.back(), red);
    Mesh tinted;
    // The tint multiplies per channel: white becomes (0.5, 0.5, 0.5) and red becomes (0.5, 0, 0),
    // with alpha staying 1.
    tinted.Append(m, Matrix4(1.f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(tinted.colors.front(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(tinted.colors.back(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(tinted.indices.size(), box->indices.size() * 2);
    EXPECT_NEAR(tinted.bounds().size().x, 1.f, 1e-5f);

    // A mesh doubled onto itself, moved aside: the copy is the original, shifted, colours and all.
    const size_t n = tinted.vertices.size();
    // Source and target are the same arrays here, which may move in memory as they grow, so Append
    // must not rely on references into them or on their changing size.
    tinted.Append(tinted, glm::translate(Matrix4(1.f), {2, 0, 0}));
    ASSERT_EQ(tinted.vertices.size(), 2 * n);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(tinted.vertices[n + i], tinted.vertices[i] + Vector3(2, 0, 0));
        EXPECT_EQ(tinted.colors[n + i], tinted.colors[i]);
    }
    // The copy's indices have to be shifted by the n vertices before it; unshifted, they would
    // draw the original twice.
    EXPECT_EQ(tinted.indices[tinted.indices.size() / 2], tinted.indices[0] + n);
}

TEST(MeshBuilder, AQuadAddedToAColouredMeshKeepsTheArraysInStep) {
    Mesh m;
    m.Append(*Mesh::SharedPrimitive(PrimitiveType::Box), Matrix4(1.f), Color(0, 1, 0, 1));
    // AddQuad is given no colour, so on a mesh that has colours its corners must be filled in as
    // white.
    m.AddQuad({0, 2, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0}, {2, 3});
    ASSERT_EQ(m.colors.size(), m.vertices.size());
    ASSERT_EQ(m.uvs.size(), m.vertices.size());
    EXPECT_EQ(m.colors.back(), Color::White());
    EXPECT_EQ(m.normals.back(), Vector3(0, 1, 0)); // right and up as seen from above: it faces up
    // The last corner takes its x from the first texture coordinate and its y from the second.
    EXPECT_EQ(m.uvs.back(), Vector2(0, 3));
}

TEST(MeshBuilder, WrittenMeshReadsBackAsItWas) {
    PersistTest::TempFolder folder;
    // FromJson is given a bare file name, so the asset folder has to be set before the mesh is
    // read back.
    PersistTest::EnvVar assets("VANTAGE_ASSETS", folder.path().c_str());
    Mesh m;
    m.Append(*Mesh::CreateRoundedBox(0.25f, 2), glm::translate(Matrix4(1.f), {0.123456f, -2, 7}),
             Color(0.2f, 0.4f, 0.6f, 1));
    std::ofstream(folder.path() / "rounded.json") << m.ToJson(4).dump();
    const auto back = Mesh::FromJson("rounded.json");
    ASSERT_EQ(back->vertices.size(), m.vertices.size());
    EXPECT_EQ(back->indices, m.indices);
    ASSERT_EQ(back->colors.size(), m.colors.size());
    ASSERT_EQ(back->uvs.size(), m.uvs.size());
    // Text may round values such as the 0.123456 in the offset, hence the tolerance; the indices
    // above are whole numbers and must match exactly.
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        EXPECT_NEAR(Math::Magnitude(back->vertices[i] - m.vertices[i]), 0.f, 1e-4f);
        EXPECT_NEAR(Math::Magnitude(back->normals[i] - m.normals[i]), 0.f, 1e-4f);
        EXPECT_NEAR(back->colors[i].b, m.colors[i].b, 1e-4f);
    }
}

} // namespace
} // namespace Engine
