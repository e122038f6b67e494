/*
 * Places obstacles on freshly baked floors and checks where the mesh gains or loses a hole. There
 * is no shared bake, so a test must bake its own floor before it queries. After an obstacle is
 * placed, moved or disabled the world is stepped, and the mesh is then probed with OnMesh, a path
 * query or a walking agent. A rebake is the exception: its holes are checked with no step between.
 */
#include <gtest/gtest.h>

#include "NavTestScenes.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Transform.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshHit;
using Engine::NavMeshObstacle;
using Engine::NavMeshObstacleShape;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;
using namespace NavTest;

class NavMeshObstacleTest : public ::testing::Test {
protected:
    Engine::NavigationSystem& nav() { return world.scene().System<Engine::NavigationSystem>(); }

    // carveOnlyStationary keeps its default here, and the moving-obstacle test relies on that
    // default holding back the carving. Position and turn are set before the component is added.
    NavMeshObstacle& MakeBox(Vector3 at, Vector3 size, float yaw = 0) {
        Engine::SceneObject* o = world.Create("crate");
        o->transform().SetPosition(at);
        o->transform().SetRotation(Engine::Math::Euler(0, yaw, 0));
        auto* ob = o->AddComponent<NavMeshObstacle>();
        ob->shape = NavMeshObstacleShape::Box;
        ob->size = size;
        ob->carving = true;
        return *ob;
    }

    // Sampling alone would also accept a point just inside a hole, since it returns the nearest
    // mesh within 0.3. The 0.1 limits on x and z reject that: a point 0.2 from the hole's rim is
    // found but does not count.
    bool OnMesh(Vector3 p) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, 0.3f) && std::fabs(hit.position.x - p.x) < 0.1f &&
               std::fabs(hit.position.z - p.z) < 0.1f;
    }

    Engine::Testing::World world;
};

TEST_F(NavMeshObstacleTest, CarvingObstacleBlocksACorridorWhileItStandsAndFreesItWhenGone) {
    Engine::NavTriangles t;
    AddFloor(t, {0, 0, 0}, {4, 0, 20}); // a corridor along z
    ASSERT_TRUE(nav().Bake(Settings(), t));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, Engine::kNavAllAreas, path));
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);

    // The corridor spans x from -2 to 2 and the box is just as wide, so no gap is left on either
    // side.
    NavMeshObstacle& block = MakeBox({0, 1, 0}, {4, 2, 1});
    world.Step();
    EXPECT_TRUE(block.isCarving());
    const bool found = NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, Engine::kNavAllAreas, path);
    EXPECT_TRUE(!found || path.status == NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.empty() ? 0.f : path.corners.back().z, 0.f);

    // Disabling is enough to give the mesh back; the object itself stays in the scene.
    block.SetEnabled(false);
    world.Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, Engine::kNavAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
}

TEST_F(NavMeshObstacleTest, MovingObstacleCarvesOnlyOnceItHasStoodStill) {
    Engine::NavTriangles t;
    AddFloor(t);
    ASSERT_TRUE(nav().Bake(Settings(), t));
    NavMeshObstacle& crate = MakeBox({-5, 1, 0}, {2, 2, 2});
    world.Step();
    // A newly placed obstacle carves on the first step, without having to stand still first.
    EXPECT_TRUE(crate.isCarving());
    EXPECT_FALSE(OnMesh({-5, 0, 0}));

    for (int f = 0; f < 20; ++f) {
        // The crate moves 0.25 before each step, from -5 to 0 over 20 frames, so it never rests
        // long enough to carve.
        crate.transform().SetPosition({-5.f + 0.25f * static_cast<float>(f + 1), 1, 0});
        world.Step();
        EXPECT_FALSE(crate.isCarving()) << "frame " << f;
    }
    // The hole at the old place closes once the crate has moved off.
    EXPECT_TRUE(OnMesh({-5, 0, 0}));
    world.Step(20); // 1/3 s still
    EXPECT_FALSE(crate.isCarving());
    // After 20 still steps there is no hole and after 40 there is, so the waiting time lies
    // between 1/3 and 2/3 s.
    world.Step(20);
    EXPECT_TRUE(crate.isCarving());
    EXPECT_FALSE(OnMesh({0, 0, 0}));

    // Without carveOnlyStationary the hole follows the obstacle.
    crate.carveOnlyStationary = false;
    crate.transform().SetPosition({5, 1, 0});
    world.Step();
    EXPECT_TRUE(crate.isCarving());
    EXPECT_TRUE(OnMesh({0, 0, 0}));
    EXPECT_FALSE(OnMesh({5, 0, 0}));
}

TEST_F(NavMeshObstacleTest, CarvedShapesFollowTheObjectsTurnAndShape) {
    Engine::NavTriangles t;
    AddFloor(t);
    ASSERT_TRUE(nav().Bake(Settings(), t));
    // A long plank turned 45 degrees: it lies along x = z.
    MakeBox({0, 1, 0}, {0.6f, 2, 10}, 45.f);
    Engine::SceneObject* post = world.Create("post");
    post->transform().SetPosition({-6, 1, 6});
    auto* cyl = post->AddComponent<NavMeshObstacle>();
    cyl->shape = NavMeshObstacleShape::Capsule;
    cyl->radius = 1.f;
    cyl->height = 2.f;
    cyl->carving = true;
    world.Step();

    // The four points lie about 3.5 from the centre. Along the plank that is within its half
    // length of 5; across it, it is far beyond the half width of 0.3 plus the agent radius of 0.5.
    // A turn the wrong way would swap the two pairs.
    EXPECT_FALSE(OnMesh({2.5f, 0, 2.5f}));
    EXPECT_FALSE(OnMesh({-2.5f, 0, -2.5f}));
    EXPECT_TRUE(OnMesh({2.5f, 0, -2.5f}));
    EXPECT_TRUE(OnMesh({-2.5f, 0, 2.5f}));
    // The post's hole is its radius plus the agent's.
    EXPECT_FALSE(OnMesh({-6, 0, 7.3f}));
    // The hole's radius is 1 + 0.5 = 1.5 around z = 6, so 7.3 is inside it and 8 is outside.
    EXPECT_TRUE(OnMesh({-6, 0, 8.f}));
}

TEST_F(NavMeshObstacleTest, AgentWalksAroundACarvingObstacleToItsDestination) {
    Engine::NavTriangles t;
    AddFloor(t);
    ASSERT_TRUE(nav().Bake(Settings(), t));
    MakeBox({0, 1, 0}, {2, 2, 6});
    Engine::SceneObject* o = world.Create("walker");
    o->transform().SetPosition({-5, 0, 0});
    auto* agent = o->AddComponent<Engine::NavMeshAgent>();
    agent->stoppingDistance = 0.3f;
    // This step carves the hole before the path is planned.
    world.Step();
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    int frame = 0;
    for (; frame < 900; ++frame) {
        world.Step();
        const Vector3 p = o->transform().position();
        // The box covers x within 1 and z within 3. The margin of 0.2 is less than the agent
        // radius of 0.5, which leaves 0.3 for cutting corners.
        ASSERT_FALSE(Inside(p, Wall{-1.2f, 1.2f, -3.2f, 3.2f}))
            << "frame " << frame << " at " << p.x << "," << p.z;
        if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance &&
            Engine::Math::Magnitude(agent->velocity()) < 0.05f)
            break;
    }
    ASSERT_LT(frame, 900);
    EXPECT_LE(Engine::Math::Distance(o->transform().position(), {5, 0, 0}), agent->stoppingDistance + 0.2f);
}

TEST_F(NavMeshObstacleTest, ObstaclesCarveAgainAfterARebake) {
    Engine::NavTriangles t;
    AddFloor(t);
    ASSERT_TRUE(nav().Bake(Settings(), t));
    NavMeshObstacle& crate = MakeBox({3, 1, 3}, {2, 2, 2});
    world.Step();
    ASSERT_FALSE(OnMesh({3, 0, 3}));
    ASSERT_TRUE(nav().Bake(Settings(), t));
    // The crate is not among the baked triangles, so the hole in the new mesh can only come from
    // carving it again.
    EXPECT_TRUE(crate.isCarving());
    EXPECT_FALSE(OnMesh({3, 0, 3}));
}

} // namespace
