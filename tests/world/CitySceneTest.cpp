// The generated city as the Game scene loads it: every mesh, material and texture it names is there, the
// objects play and the camera rely on kept their names, tags, layers and colliders, and what was added
// only to be seen collides with nothing.
#include <string>

#include "engine/persist/Resources.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "tests/world/CityFixture.h"

namespace Vantage::Testing {
namespace {

using Engine::Vector3;

TEST_F(CityScene, EveryPieceNamesAMeshMaterialAndTextureThatLoaded) {
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
    int renderers = 0, textured = 0;
    for (Engine::SceneObject* o : Below(city))
        for (auto* r : o->GetComponents<Engine::MeshRenderer>()) {
            SCOPED_TRACE(o->name() + " (" + r->meshName + ", " + r->materialPath + ")");
            ++renderers;
            ASSERT_NE(r->mesh, nullptr);
            EXPECT_GT(r->mesh->indexCount(), 0);
            ASSERT_FALSE(r->materialPath.empty()) << "drawn with the default material";
            ASSERT_NE(r->sharedMaterial, nullptr);
            const auto doc = Engine::Resources::LoadJson(r->materialPath);
            if (!doc.contains("mainTexture")) continue;
            ++textured;
            ASSERT_NE(r->sharedMaterial->mainTexture, nullptr);
            EXPECT_GT(r->sharedMaterial->mainTexture->width(), 1);
            // A textured surface needs texture coordinates, or it shows one texel.
            EXPECT_EQ(r->mesh->uvs.size(), r->mesh->vertices.size());
        }
    EXPECT_GT(renderers, 100);
    EXPECT_GT(textured, 40); // ground, facades, paving and parks
}

struct Kept {
    const char* path;
    const char* layer;
    const char* tag;
    bool trigger;
    Vector3 colliderCentre, colliderSize;
};

// Where play, the camera tests and the hero's walk have always found these.
const Kept kKept[] = {
    {"City/Ground West", "Ground", "Untagged", false, {-35, -0.5f, 80}, {130, 1, 360}},
    {"City/Ground East", "Ground", "Untagged", false, {80, -0.5f, 80}, {40, 1, 360}},
    {"City/Ground South", "Ground", "Untagged", false, {45, -0.5f, -70}, {30, 1, 60}},
    {"City/Ground North", "Ground", "Untagged", false, {45, -0.5f, 125}, {30, 1, 270}},
    {"City/Lake Floor", "Ground", "Untagged", false, {45, -6.5f, -25}, {30, 1, 30}},
    {"City/Lake Wall W", "Ground", "Untagged", false, {29.5f, -3, -25}, {1, 6, 30}},
    {"City/Lake Wall E", "Ground", "Untagged", false, {60.5f, -3, -25}, {1, 6, 30}},
    {"City/Lake Wall S", "Ground", "Untagged", false, {45, -3, -40.5f}, {30, 6, 1}},
    {"City/Lake Wall N", "Ground", "Untagged", false, {45, -3, -9.5f}, {30, 6, 1}},
    {"City/Lake Water", "Water", "Untagged", true, {45, -3.2f, -25}, {30, 5.6f, 30}},
    {"City/Kiosk", "SimpleStaticObject", "Untagged", false, {-7, 1.5f, 30}, {4, 3, 4}},
    {"City/Planter", "SimpleStaticObject", "Untagged", false, {6, 0.4f, 14}, {3, 0.8f, 3}},
    {"City/Tree 1", "SimpleStaticObject", "CameraTransparent", false, {4, 3, 40}, {1.2f, 6, 1.2f}},
    {"City/Tree 2", "SimpleStaticObject", "CameraTransparent", false, {-4, 3, 56}, {1.2f, 6, 1.2f}},
    {"City/Tree 3", "SimpleStaticObject", "CameraTransparent", false, {4, 3, 72}, {1.2f, 6, 1.2f}},
    {"City/Tree 4", "SimpleStaticObject", "CameraTransparent", false, {-4, 3, 88}, {1.2f, 6, 1.2f}},
    {"City/Building 1", "SimpleStaticObject", "Untagged", false, {-65.0944f, 12, 20}, {14, 24, 10}},
    {"City/Building 15", "SimpleStaticObject", "Untagged", false, {32.5406f, 16, 20}, {14, 32, 14}},
    {"City/Building 28", "SimpleStaticObject", "Untagged", false, {65.1328f, 12, 236}, {14, 24, 10}},
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-3f) << what << " axis " << k;
}

TEST_F(CityScene, TheObjectsPlayAndTheCameraKnowKeptNameTagLayerAndCollider) {
    for (const Kept& k : kKept) {
        SCOPED_TRACE(k.path);
        Engine::SceneObject* o = world->scene().Find(k.path);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(Engine::Layers::LayerToName(o->layer()), k.layer);
        EXPECT_EQ(o->tag(), k.tag);
        auto* box = o->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isTrigger, k.trigger);
        const Engine::Bounds b = box->bounds();
        ExpectNear(b.center, k.colliderCentre, "collider centre");
        ExpectNear(b.size(), k.colliderSize, "collider size");
        EXPECT_NE(o->GetComponentInChildren<Engine::MeshRenderer>(), nullptr) << "nothing to see";
    }
    int buildings = 0;
    while (world->scene().Find("City/Building " + std::to_string(buildings + 1)))
        ++buildings;
    // The first district's 28 where they always stood, then at least one in each outer block.
    EXPECT_GE(buildings, 28 + 2 * 7);
}

TEST_F(CityScene, WhatIsOnlyPaintPavingOrGrassCollidesWithNothingAndStaysUnderfoot) {
    for (const char* group : {"City/Blocks", "City/Streets", "City/Promenade"}) {
        Engine::SceneObject* root = world->scene().Find(group);
        ASSERT_NE(root, nullptr) << group;
        for (Engine::SceneObject* o : Below(root)) {
            SCOPED_TRACE(o->name());
            EXPECT_EQ(o->GetComponent<Engine::Collider>(), nullptr);
            if (auto* r = o->GetComponent<Engine::MeshRenderer>()) {
                // Kerbs are the highest of it: a step the hero's feet may sink into, never a wall.
                EXPECT_LT(r->bounds().max().y, 0.15f);
                EXPECT_GT(r->bounds().min().y, -0.1f);
            }
        }
    }
}

TEST_F(CityScene, BuildingsLookAsBigAsTheyCollide) {
    for (int i = 1; world->scene().Find("City/Building " + std::to_string(i)); ++i) {
        Engine::SceneObject* o = world->scene().Find("City/Building " + std::to_string(i));
        SCOPED_TRACE(o->name());
        const Engine::Bounds seen = o->GetComponent<Engine::MeshRenderer>()->bounds();
        const Engine::Bounds solid = o->GetComponent<Engine::BoxCollider>()->bounds();
        // Walls on the collider's faces, the roof on its top, only the cornice standing out.
        EXPECT_NEAR(seen.max().y, solid.max().y, 0.01f);
        EXPECT_NEAR(seen.min().y, solid.min().y, 0.01f);
        for (int axis : {0, 2}) {
            EXPECT_GE(seen.extents[axis], solid.extents[axis] - 0.01f);
            EXPECT_LE(seen.extents[axis], solid.extents[axis] + 0.35f);
        }
    }
}

} // namespace
} // namespace Vantage::Testing
