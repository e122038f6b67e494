/*
 * Checks that a renderer copies a shared material once for its own use, that named properties and
 * the JSON emission land in the right fields, and that primitive meshes and renderer bounds have
 * the expected shape. Each test builds its own objects, so they can run in any order. The emission
 * test also points the process-wide VANTAGE_ASSETS variable at a temporary folder and has to put
 * it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/persist/Resources.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Harness.h"

namespace Engine::Testing {
namespace {

TEST(Material, PerObjectMaterialIsACopyMadeOnceAndSharedOnesStayShared) {
    World world;
    auto shared = std::make_shared<Material>("Lit");
    shared->color = Color(0, 1, 0);
    auto* a = world.Create("A")->AddComponent<MeshRenderer>();
    auto* b = world.Create("B")->AddComponent<MeshRenderer>();
    a->sharedMaterial = b->sharedMaterial = shared;

    // The first call makes the copy and later calls must return the same object, which is why
    // addresses are compared and not values.
    Material& own = a->material();
    EXPECT_EQ(&own, &a->material());
    EXPECT_NE(&own, shared.get());
    own.SetColor("_Color", Color(1, 0, 0));
    EXPECT_EQ(shared->color, Color(0, 1, 0));
    EXPECT_EQ(own.color, Color(1, 0, 0));

    // Set after the copy exists, so the value must show up in the shared material alone.
    b->sharedMaterial->SetFloat("_Progress", 0.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Progress"), 0.5f);
    EXPECT_FALSE(own.HasProperty("_Progress"));
    EXPECT_NE(own.sortKey(), shared->sortKey());
}

TEST(Material, NamedProperties) {
    Material m("Unlit/Color");
    EXPECT_FALSE(m.lit());
    EXPECT_TRUE(Material("Standard").lit());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_Rotation"));
    // A property that was never set reads as 0 and does not fail.
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation"), 0.f);
    m.SetFloat("_Rotation", 30);
    m.SetFloat("_Rotation", 45);
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation"), 45);
    m.SetColor("_ColorTint", Color(0.5f, 0.5f, 0.5f, 0.2f));
    EXPECT_EQ(m.GetColor("_ColorTint"), Color(0.5f, 0.5f, 0.5f, 0.2f));
    // The offset of _MainTex lands in the mainTextureOffset field, while other textures keep
    // theirs under their own name; setting an offset is enough for HasProperty to report the name.
    m.SetTextureOffset("_MainTex", {0.25f, 0});
    EXPECT_EQ(m.mainTextureOffset, Vector2(0.25f, 0));
    m.SetTextureOffset("_BumpMap", {0, 0.5f});
    EXPECT_EQ(m.GetTextureOffset("_BumpMap"), Vector2(0, 0.5f));
    EXPECT_TRUE(m.HasProperty("_BumpMap"));
}

TEST(Material, EmissionIsReadFromTheMaterialFileAndABadOneNamesTheField) {
    const std::filesystem::path assets = MakeTempFolder("vantage-material-assets");
    std::string previous;
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    if (const char* p = std::getenv("VANTAGE_ASSETS")) previous = p;
    setenv("VANTAGE_ASSETS", assets.c_str(), 1);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // FromJson opens it.
    auto write = [&](const char* name, const char* text) { std::ofstream(assets / name) << text; };
    write("lamp.json", R"({"shader": "Lit", "emission": [1, 0.5, 0]})");
    write("negative.json", R"({"emission": [-1, 0, 0]})");
    write("word.json", R"({"emission": "bright"})");

    // Three components are given, so alpha comes out as 1.
    EXPECT_EQ(Material::FromJson("lamp.json")->emission, Color(1, 0.5f, 0, 1));
    for (const char* bad : {"negative.json", "word.json"}) {
        try {
            Material::FromJson(bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(bad) + ": field 'emission'"), std::string::npos)
                << e.what();
        }
    }
    if (previous.empty())
        unsetenv("VANTAGE_ASSETS");
    else
        setenv("VANTAGE_ASSETS", previous.c_str(), 1);
    std::filesystem::remove_all(assets);
}

TEST(Mesh, PrimitivesAreClosedAroundTheOriginWithValidIndices) {
    const PrimitiveType types[] = {PrimitiveType::Box,      PrimitiveType::Sphere,    PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder, PrimitiveType::Plane,     PrimitiveType::Quad,
                                   PrimitiveType::Cone,     PrimitiveType::RoundedBox};
    // Paired with types by index, so both lists must keep the same order; the plane and the quad
    // have no thickness.
    const Vector3 sizes[] = {{1, 1, 1},   {1, 1, 1}, {1, 2, 1}, {1, 2, 1},
                             {10, 0, 10}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}};
    for (size_t i = 0; i < std::size(types); ++i) {
        auto m = Mesh::CreatePrimitive(types[i]);
        SCOPED_TRACE(m->name);
        ASSERT_FALSE(m->indices.empty());
        EXPECT_EQ(m->indices.size() % 3, 0u);
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        for (uint32_t idx : m->indices)
            ASSERT_LT(idx, m->vertices.size());
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(m->bounds().size()[k], sizes[i][k], 1e-4f);
        EXPECT_NEAR(glm::length(m->bounds().center), 0.f, 1e-4f);
    }
}

TEST(MeshRenderer, BoundsFollowTheTransform) {
    World world;
    SceneObject* o = world.Create("Box");
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetPrimitive(PrimitiveType::Box);
    o->transform().SetPosition({1, 2, 3});
    o->transform().SetLocalScale({2, 4, 1});
    // Scaled by (2, 4, 1), the unit box has half sizes 1, 2 and 0.5; a quarter turn about Y swaps
    // X and Z, which gives 0.5, 2 and 1.
    o->transform().SetEulerAngles({0, 90, 0});
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.center.z, 3, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f); // the unit depth now lies along X
    EXPECT_NEAR(b.extents.y, 2, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1, 1e-4f);
}

} // namespace
} // namespace Engine::Testing
