/*
 * Bakes a navigation mesh from a scene of box colliders and probes where it can be walked on.
 * Triggers, inactive objects and colliders with a Rigidbody must leave no hole in it.
 */
#include <gtest/gtest.h>

#include "NavTestScenes.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshHit;
using Engine::Vector3;

// The box is centred on its position: the ground, 1 high at -0.5, has its top at 0, and the
// others, 3 high at 1.5, stand on it.
Engine::BoxCollider& MakeBox(Engine::Testing::World& w, const char* name, Vector3 at, Vector3 size) {
    Engine::SceneObject* o = w.Create(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<Engine::BoxCollider>();
    box->size = size;
    return *box;
}

// The sample may be up to 0.3 away, so a hit counts only if it lies almost straight above or below
// p.
bool Walkable(Vector3 p) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, 0.3f) && std::fabs(hit.position.x - p.x) < 0.1f &&
           std::fabs(hit.position.z - p.z) < 0.1f;
}

TEST(NavBakeFromScene, BakesStaticSolidCollidersOnly) {
    Engine::Testing::World world;
    MakeBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    MakeBox(world, "pillar", {-5, 1.5f, 0}, {2, 3, 2});
    MakeBox(world, "zone", {5, 1.5f, 0}, {2, 3, 2}).isTrigger = true;
    MakeBox(world, "crate", {0, 1.5f, 5}, {2, 3, 2}).gameObject().AddComponent<Engine::Rigidbody>();
    MakeBox(world, "hidden", {0, 1.5f, -5}, {2, 3, 2}).gameObject().SetActive(false);
    world.Step();

    auto& nav = world.scene().System<Engine::NavigationSystem>();
    // Without a mesh the pillar check would pass for the wrong reason, so a failed bake ends the
    // test.
    ASSERT_TRUE(nav.BakeFromScene(NavTest::Settings()));
    EXPECT_TRUE(Walkable({3, 0, 3}));
    EXPECT_FALSE(Walkable({-5, 0, 0})) << "the pillar stands there";
    EXPECT_TRUE(Walkable({5, 0, 0})) << "triggers are not in the way";
    EXPECT_TRUE(Walkable({0, 0, 5})) << "bodies move, so they do not shape the mesh";
    EXPECT_TRUE(Walkable({0, 0, -5})) << "inactive objects are not baked";
}

} // namespace
