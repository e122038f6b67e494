/*
 * Checks two placement queries against real colliders and a navigation mesh baked from the scene.
 * The first looks at a box's world bounds on x and z; the second samples the nearest mesh point
 * and compares its offset with a size on each axis. The mesh has to be baked before a query can
 * succeed, which the fixture does and the last test leaves out.
 */
#include <gtest/gtest.h>

#include "core/utils/ColliderUtils.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Transform.h"
#include "tests/engine/navigation/NavTestScenes.h"
#include "tests/support/Harness.h"

namespace {

using Engine::Vector3;
using Game::GameUtils::IsObjectOnNavMesh;
using Game::GameUtils::PointInColliderBounds2D;

// The returned collider belongs to an object in w, so the reference must not outlive that world.
// Yaw is in degrees about the y axis.
Engine::BoxCollider& MakeBox(Engine::Testing::World& w, const char* name, Vector3 at, Vector3 size,
                             float yaw = 0.f) {
    Engine::SceneObject* o = w.Create(name);
    o->transform().SetPositionAndRotation(at, Engine::Math::Euler(0.f, yaw, 0.f));
    auto* box = o->AddComponent<Engine::BoxCollider>();
    box->size = size;
    return *box;
}

TEST(PointInColliderBounds2D, TestsTheWorldFootprintAndIgnoresHeight) {
    Engine::Testing::World w;
    // Turned a quarter round, the 2 x 6 box covers 6 on x and 2 on z around (10, -4).
    const Engine::BoxCollider& box = MakeBox(w, "car", {10, 5, -4}, {2, 4, 6}, 90.f);
    struct Case {
        const char* what;
        Vector3 pos;
        bool inside;
    };
    // Turned, the box spans 7 to 13 on x and -5 to -3 on z; unturned it would span 9 to 11 and -7
    // to -1. So x = 12.5 is inside, and z = -5.5 outside, only when the rotation is taken into
    // account.
    const Case cases[] = {
        {"centre", {10, 5, -4}, true},
        {"far below", {10, -100, -4}, true},
        {"far above", {10, 100, -4}, true},
        {"along the turned long side", {12.5f, 5, -4}, true},
        {"past the turned short side", {10, 5, -5.5f}, false},
        {"past the end on x", {13.5f, 5, -4}, false},
        {"before the start on x", {6.5f, 5, -4}, false},
        {"beyond on z", {10, 5, -2.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PointInColliderBounds2D(box, c.pos), c.inside);
    }
    // The limits are read from the collider because a float rotation may not give exactly 13 or
    // -5. Two opposite corners touch all four borders.
    const Engine::Bounds b = box.bounds();
    EXPECT_TRUE(PointInColliderBounds2D(box, {b.max().x, 0, b.min().z})) << "the borders belong to it";
    EXPECT_TRUE(PointInColliderBounds2D(box, {b.min().x, 0, b.max().z}));
}

struct IsObjectOnNavMeshTest : ::testing::Test {
    Engine::Testing::World w;
    void SetUp() override {
        // The walkable top is y = 0 from -10 to 10; the agent radius keeps the mesh 0.5 from the edges.
        MakeBox(w, "ground", {0, -0.5f, 0}, {20, 1, 20});
        w.Step();
        // A fatal failure in SetUp keeps the test body from running, so no case is judged without
        // a mesh.
        ASSERT_TRUE(w.scene().System<Engine::NavigationSystem>().BakeFromScene(NavTest::Settings()));
    }
};

TEST_F(IsObjectOnNavMeshTest, NeedsTheNearestPointWithinTheSizeOnEveryAxis) {
    struct Case {
        const char* what;
        Vector3 pos;
        Vector3 size;
        bool on;
    };
    // The mesh ends at 9.5, so x = 11.5 is 2 away: a radius of max(1.5, 3) = 3 finds the edge, but
    // 2 exceeds size.x = 1.5 and the answer is false. With size {0.5, 1, 3} and z = 11.5 the same
    // 2 fits into size.z.
    const Case cases[] = {
        {"standing on the floor", {3, 0.5f, 3}, {1, 1, 1}, true},
        {"5 m above, out of the sampling radius", {3, 5, 3}, {1, 1, 1}, false},
        {"sampled, but higher than size.y", {3, 1.5f, 3}, {2, 1, 2}, false},
        {"as high as size.y allows", {3, 0.9f, 3}, {2, 1, 2}, true},
        {"beside the edge, within the size", {11, 0, 2}, {2.5f, 1, 2.5f}, true},
        {"beside the edge, sampled but too far on x", {11.5f, 0, 2}, {1.5f, 1, 3}, false},
        {"beside the edge, sampled but too far on z", {2, 0, 11.5f}, {3, 1, 1.5f}, false},
        {"the radius is the larger of x and z", {2, 0, 11.5f}, {0.5f, 1, 3}, true},
        {"off the floor, out of reach", {30, 0, 0}, {2, 1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsObjectOnNavMesh(c.pos, c.size), c.on);
    }
}

TEST(IsObjectOnNavMesh, IsFalseWithoutAMesh) {
    Engine::Testing::World w;
    MakeBox(w, "ground", {0, -0.5f, 0}, {20, 1, 20});
    w.Step();
    // The ground collider is there, but without a bake it does not count as walkable.
    EXPECT_FALSE(IsObjectOnNavMesh({0, 0.5f, 0}, {1, 1, 1}));
}

} // namespace
