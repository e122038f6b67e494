/*
 * Puts questions to a baked mesh without moving anything: nearest point, path, straight ray and
 * closest edge. The fixture tests use the floor, wall and island scene, while the two bake tests
 * build their own soups in a bare world. Expected positions come from the geometry drawn in by the
 * agent radius of 0.5, and the tolerances leave room for the 0.2 cell size. No step is needed
 * between a bake and a query.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "NavTestScenes.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshHit;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;
using namespace NavTest;

class NavMeshQueryTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture per test, so world and mesh are fresh each time.
    void SetUp() override { ASSERT_TRUE(nav().Bake(Settings(), FloorWithWallAndIsland())); }
    Engine::NavigationSystem& nav() { return world.scene().System<Engine::NavigationSystem>(); }
    Engine::Testing::World world;
};

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
    struct Case {
        const char* what;
        Vector3 source;
        float maxDistance;
        bool hit;
        // Read only when hit is true; the misses leave it at its default.
        Vector3 expected;
    };
    // The mesh ends at 10 - 0.5 = 9.5, which is 2.5 from x = 12: a radius of 3 reaches it and 2
    // does not. Beside the wall it starts at 0.5 + 0.5 = 1, only 0.8 from x = 0.2.
    const Case cases[] = {
        {"above the floor", {3, 1, 3}, 2.f, true, {3, 0, 3}},
        {"too high above the floor", {3, 3, 3}, 2.f, false, {}},
        // The mesh keeps the agent radius from the floor's edge at x = 10.
        {"beside the edge", {12, 0, 2}, 3.f, true, {9.5f, 0, 2}},
        {"beside the edge, radius too small", {12, 0, 2}, 2.f, false, {}},
        {"inside the wall", {0.2f, 0, 0}, 1.5f, true, {1.f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, Engine::kNavAllAreas), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) {
            // A miss is marked by an infinite distance, and the other fields are not checked.
            EXPECT_TRUE(std::isinf(hit.distance));
            continue;
        }
        // Edges of the mesh sit within two cells of where the agent radius puts them.
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.4f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.2f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.4f);
        EXPECT_NEAR(hit.distance, Engine::Math::Distance(hit.position, c.source), 1e-4f);
        EXPECT_GT(hit.normal.y, 0.99f);
        // The mask is a bit set, and 1 is the bit of the walkable area.
        EXPECT_EQ(hit.mask, 1);
    }
}

TEST_F(NavMeshQueryTest, AreaMaskWithoutTheWalkableAreaFindsNothing) {
    NavMeshHit hit;
    // ~1 clears the walkable bit and sets the others, so even a point right on the floor finds
    // nothing.
    EXPECT_FALSE(nav().SamplePosition({3, 0, 3}, hit, 2.f, ~1));
    NavMeshPath path;
    EXPECT_FALSE(nav().CalculatePath({-5, 0, 0}, {5, 0, 0}, ~1, path));
}

TEST_F(NavMeshQueryTest, PathAroundTheWallIsCompleteAndPassesBesideItsEnd) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, Engine::kNavAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Start, at least one turn and end.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(Engine::Math::Distance(path.corners.front(), {-5, 0, 0}), 0, 0.2f);
    EXPECT_NEAR(Engine::Math::Distance(path.corners.back(), {5, 0, 0}), 0, 0.2f);
    bool besideTheEnd = false;
    for (size_t i = 0; i < path.corners.size(); ++i) {
        const Vector3 c = path.corners[i];
        // The mesh turns the wall's end near x = -1 and x = 1 at z = -6.5, and this window is
        // drawn round both points.
        besideTheEnd |= c.z < -6.f && c.z > -7.5f && std::fabs(c.x) < 1.5f;
        if (i > 0) {
            // The bare wall is tested, without the agent radius. The first corner has no segment
            // leading to it.
            EXPECT_FALSE(CrossesRect(path.corners[i - 1], c, -0.5f, 0.5f, -6.f, 10.f)) << "segment " << i;
        }
    }
    EXPECT_TRUE(besideTheEnd);
    // Going round costs more than the straight 10 m, but not much more.
    EXPECT_GT(path.Length(), 14.f);
    // Through (-1, -6.5) and (1, -6.5) the route is about 7.6 + 2 + 7.6 = 17.2.
    EXPECT_LT(path.Length(), 19.f);
}

TEST_F(NavMeshQueryTest, PathToAnUnreachableIslandIsPartialAndEndsOnTheStartingFloor) {
    NavMeshPath path;
    const bool found = NavMesh::CalculatePath({-5, 0, 0}, {30, 0, 0}, Engine::kNavAllAreas, path);
    // A partial path still returns true, so callers must read status to know whether the goal was
    // reached.
    ASSERT_TRUE(found);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, 10.f);
}

TEST_F(NavMeshQueryTest, PathFromOrToNowhereIsInvalid) {
    NavMeshPath path;
    // The stale corner shows that a failed query empties the path instead of leaving old points in
    // it.
    path.corners = {{1, 2, 3}};
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {100, 0, 100}, Engine::kNavAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath({0, 50, 0}, {5, 0, 0}, Engine::kNavAllAreas, path));
}

TEST_F(NavMeshQueryTest, RaycastStopsAtTheWallAndPassesBelowItsEnd) {
    NavMeshHit hit;
    // Raycast returns true when something blocks the way.
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit));
    EXPECT_TRUE(hit.hit);
    // The ray ends at the mesh edge, 0.5 before the wall's face at x = -0.5. That is 4 from the
    // start, and the normal points back towards it.
    EXPECT_NEAR(hit.position.x, -1.f, 0.25f);
    EXPECT_NEAR(hit.distance, 4.f, 0.25f);
    EXPECT_LT(hit.normal.x, -0.9f);

    EXPECT_FALSE(NavMesh::Raycast({-5, 0, -8}, {5, 0, -8}, hit));
    EXPECT_FALSE(hit.hit);
    // An unblocked ray reports its target as the position.
    EXPECT_NEAR(hit.position.x, 5.f, 1e-3f);
}

TEST_F(NavMeshQueryTest, ClosestEdgeIsTheWallSide) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::FindClosestEdge({-4, 0, 0}, hit));
    // The wall's side is 3 away, while the floor's outer edge at x = -9.5 is 5.5 away.
    EXPECT_NEAR(hit.distance, 3.f, 0.25f);
    EXPECT_NEAR(hit.position.x, -1.f, 0.25f);
}

TEST(NavMeshBake, SoupsWithoutGroundFailWithAnErrorAndQueriesMiss) {
    Engine::Testing::World world;
    auto& nav = world.scene().System<Engine::NavigationSystem>();
    Engine::NavTriangles empty;
    Engine::NavTriangles upsideDown;
    upsideDown.AppendQuad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5},
                          {-5, 0, 5}); // wound counter-clockwise from above
    for (const Engine::NavTriangles* soup : {&empty, &upsideDown}) {
        Engine::LogCapture log;
        EXPECT_FALSE(nav.Bake(Settings(), *soup));
        EXPECT_FALSE(nav.hasNavMesh());
        EXPECT_GE(Engine::Log::ErrorCount(), 1);
        // Resetting makes the second soup produce an error of its own, and keeps the expected
        // errors from being counted later.
        Engine::Log::ResetErrorCount();
    }
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10.f));
}

TEST(NavMeshBake, SpansManyTilesAndLayersSeamlessly) {
    Engine::Testing::World world;
    auto& nav = world.scene().System<Engine::NavigationSystem>();
    Engine::NavTriangles t;
    AddFloor(t, {0, 0, 0}, {60, 0, 60});
    // A deck above the floor: two layers in the same tiles.
    t.AppendBox({0, 2.5f, 0}, {10, 0.2f, 10}, Engine::Math::Identity());
    ASSERT_TRUE(nav.Bake(Settings(), t));
    // A tile is 32 cells of 0.2, or 6.4 across, so a floor of 60 needs about ten tiles per side.
    EXPECT_GT(nav.navMesh()->tileCount(), 16);
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({-28, 0, -28}, {28, 0, 28}, Engine::kNavAllAreas, path));
    // The diagonal crosses many tile borders, so a complete path shows that the tiles are joined.
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    NavMeshHit hit;
    ASSERT_TRUE(nav.SamplePosition({2, 2.9f, 2}, hit, 0.5f, Engine::kNavAllAreas));
    // The deck's top is 2.5 + 0.1 = 2.6. A radius of 0.5 from y = 2.9 reaches it but not the floor
    // below.
    EXPECT_NEAR(hit.position.y, 2.6f, 0.15f);
}

} // namespace
