/*
 * Drives NavMeshAgent components through a stepped world and checks where the agents stand, how
 * fast they move and what state their path is in. Each test starts on the same baked mesh of
 * floor, wall and island. It then sets a destination, steps the world and reads the agent back. A
 * path may still be pending after a step, so the arrival checks ask pathPending() before they
 * trust remainingDistance(). Later tests disturb a walking agent by warping, disabling, rebaking
 * or destroying.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "NavTestScenes.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"

namespace {

using Engine::NavMeshAgent;
using Engine::NavMeshPathStatus;
using Engine::Vector3;
using namespace NavTest;

class NavMeshAgentTest : public ::testing::Test {
protected:
    // The bake comes before any agent exists, so MakeAgent can expect a mesh underfoot. A fatal
    // failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(nav().Bake(Settings(), FloorWithWallAndIsland())); }
    Engine::NavigationSystem& nav() { return world.scene().System<Engine::NavigationSystem>(); }

    // The position is set before the component is added, so the agent starts from the given point.
    // The reference is good only while the object lives.
    NavMeshAgent& MakeAgent(Vector3 at, const char* name = "walker") {
        Engine::SceneObject* o = world.Create(name);
        o->transform().SetPosition(at);
        return *o->AddComponent<NavMeshAgent>();
    }

    // Steps until the agent stands at its destination, at most maxFrames; the frames it took or -1.
    int WalkUntilArrived(NavMeshAgent& a, int maxFrames = 900) {
        for (int f = 0; f < maxFrames; ++f) {
            world.Step();
            // All three conditions count: a pending path has no settled distance yet, and an agent
            // may come within stoppingDistance while it is still braking.
            if (!a.pathPending() && a.remainingDistance() <= a.stoppingDistance &&
                Engine::Math::Magnitude(a.velocity()) < 0.05f)
                return f;
        }
        return -1;
    }

    Engine::Testing::World world;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsWithinStoppingDistance) {
    NavMeshAgent& a = MakeAgent({-5, 0, 0});
    a.stoppingDistance = 0.5f;
    ASSERT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.SetDestination({5, 0, 0}));
    EXPECT_EQ(a.destination(), Vector3(5, 0, 0));

    bool facedTheWay = false;
    int frame = 0;
    for (; frame < 900; ++frame) {
        world.Step();
        const Vector3 p = a.transform().position();
        // The box is the wall widened by 0.1 on x but shortened by 0.1 at its open end, so a
        // centre clipping the corner at z = -5.95 is tolerated.
        ASSERT_FALSE(Inside(p, Wall{-0.6f, 0.6f, -5.9f, 10.f}))
            << "frame " << frame << " at " << p.x << "," << p.z;
        // Heading is judged only at speed, where the velocity gives a steady direction. A dot
        // product of 0.9 allows about 26 degrees, and one such frame is enough.
        if (Engine::Math::Magnitude(a.velocity()) > 1.f)
            facedTheWay |=
                Engine::Math::Dot(a.transform().forward(), Engine::Math::Normalized(a.velocity())) > 0.9f;
        // The first frames are skipped because an agent that has not yet picked up speed would
        // pass the velocity check.
        if (frame > 10 && !a.pathPending() && a.remainingDistance() <= a.stoppingDistance &&
            Engine::Math::Magnitude(a.velocity()) < 0.05f)
            break;
    }
    ASSERT_LT(frame, 900) << "never arrived; at " << a.transform().position().x << ","
                          << a.transform().position().z;
    EXPECT_TRUE(facedTheWay);
    EXPECT_TRUE(a.hasPath());
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_LE(Engine::Math::Distance(a.transform().position(), {5, 0, 0}), a.stoppingDistance + 0.2f);
    // It stays put once there.
    const Vector3 rest = a.transform().position();
    world.Step(60);
    EXPECT_LT(Engine::Math::Distance(a.transform().position(), rest), 0.05f);
}

TEST_F(NavMeshAgentTest, StopBrakesAndHoldsTheAgentResumeCarriesOn) {
    // The line z = -8 runs past the wall's end at z = -6, so the route is a straight 10 units.
    NavMeshAgent& a = MakeAgent({-5, 0, -8});
    ASSERT_TRUE(a.SetDestination({5, 0, -8}));
    world.Step(30);
    EXPECT_GT(Engine::Math::Magnitude(a.velocity()), 1.f);
    a.Stop();
    EXPECT_TRUE(a.isStopped());
    world.Step(60);
    // The position is taken after 60 steps of braking, so the slowing distance does not count as
    // drift.
    const Vector3 held = a.transform().position();
    world.Step(30);
    EXPECT_LT(Engine::Math::Distance(a.transform().position(), held), 0.02f);
    EXPECT_LT(Engine::Math::Magnitude(a.velocity()), 0.05f);
    // Stopping keeps the path, which is why Resume needs no new SetDestination.
    EXPECT_TRUE(a.hasPath());
    a.Resume();
    EXPECT_GE(WalkUntilArrived(a), 0);
    EXPECT_LT(Engine::Math::Distance(a.transform().position(), {5, 0, -8}), 0.2f);
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceAndDropsThePath) {
    NavMeshAgent& a = MakeAgent({-5, 0, 0});
    a.baseOffset = 1.f;
    ASSERT_TRUE(a.SetDestination({5, 0, 0}));
    world.Step(10);
    ASSERT_TRUE(a.Warp({6, 0, 6}));
    EXPECT_NEAR(a.transform().position().x, 6.f, 0.1f);
    EXPECT_NEAR(a.transform().position().z, 6.f, 0.1f);
    // baseOffset lifts only the transform; nextPosition() stays on the mesh, so the two differ by
    // exactly the offset.
    EXPECT_NEAR(a.transform().position().y - a.nextPosition().y, 1.f, 1e-4f);
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::Invalid);
    // A destination that survived the warp would pull the agent away from x = 6 during these
    // steps.
    world.Step(10);
    EXPECT_NEAR(a.transform().position().x, 6.f, 0.1f);

    // Far from any mesh the warp fails and the agent is off the mesh.
    EXPECT_FALSE(a.Warp({100, 0, 100}));
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.SetDestination({0, 0, 0}));
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheBodyAloneAndRestartsWhereItStands) {
    NavMeshAgent& a = MakeAgent({-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({-5, 0, 8}));
    world.Step(20);
    a.SetEnabled(false);
    EXPECT_FALSE(a.isOnNavMesh());
    a.transform().SetPosition({3, 0, -8});
    world.Step(20);
    // Exact equality works because a disabled agent must not write the transform at all.
    EXPECT_EQ(a.transform().position(), Vector3(3, 0, -8));

    a.SetEnabled(true);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath());
    // The agent re-enters the mesh from the transform, not from the simulated position it had when
    // disabled.
    EXPECT_NEAR(Engine::Math::Distance(a.nextPosition(), {3, 0, -8}), 0, 0.2f);
    world.Step(5);
    EXPECT_NEAR(Engine::Math::Distance(a.transform().position(), {3, 0, -8}), 0, 0.2f);
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionOnlyTheSimulatedPositionMoves) {
    NavMeshAgent& a = MakeAgent({-5, 0, -8});
    a.updatePosition = false;
    a.updateRotation = false;
    const Engine::Quaternion turn = a.transform().rotation();
    ASSERT_TRUE(a.SetDestination({5, 0, -8}));
    world.Step(60);
    EXPECT_EQ(a.transform().position(), Vector3(-5, 0, -8));
    EXPECT_EQ(a.transform().rotation(), turn);
    // The simulated agent has covered over 2 units from x = -5 while the transform stayed put.
    EXPECT_GT(a.nextPosition().x, -3.f);
    EXPECT_GT(a.desiredVelocity().x, 0.5f);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationGivesAPartialPathToTheNearestReachablePoint) {
    NavMeshAgent& a = MakeAgent({-5, 0, 0});
    // The island spans x from 27 to 33 and the floor ends at 10, with nothing between them.
    ASSERT_TRUE(a.SetDestination({30, 0, 0}));
    world.Step();
    for (int i = 0; i < 10 && a.pathPending(); ++i)
        world.Step();
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_GE(WalkUntilArrived(a), 0) << a.transform().position().x << " remaining " << a.remainingDistance()
                                      << " speed " << Engine::Math::Magnitude(a.velocity());
    // The mesh ends near x = 9.5, one agent radius inside the floor's edge. Arrival is therefore
    // measured to the end of the partial path, not to the island.
    EXPECT_GT(a.transform().position().x, 8.8f);
}

TEST_F(NavMeshAgentTest, RebakeKeepsAgentsWalking) {
    NavMeshAgent& a = MakeAgent({-5, 0, -8});
    ASSERT_TRUE(a.SetDestination({5, 0, -8}));
    world.Step(30);
    const float before = a.transform().position().x;
    Engine::NavTriangles t;
    AddFloor(t);
    ASSERT_TRUE(nav().Bake(Settings(), t));
    // Checked before any step: the bake itself must put existing agents back on the new mesh.
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_NEAR(a.nextPosition().x, before, 0.2f);
    EXPECT_GE(WalkUntilArrived(a), 0);
    EXPECT_LT(Engine::Math::Distance(a.transform().position(), {5, 0, -8}), 0.2f);

    nav().ClearNavMesh();
    EXPECT_FALSE(a.isOnNavMesh());
    // An agent left without a mesh must still survive an update.
    world.Step();
}

TEST_F(NavMeshAgentTest, MoreAgentsThanTheCrowdFirstHoldsAllGetPlaces) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 90; ++i)
        agents.push_back(&MakeAgent(
            {-9.f + static_cast<float>(i % 10) * 0.9f, 0, -9.f + static_cast<float>(i / 10) * 0.9f}));
    for (NavMeshAgent* a : agents) {
        EXPECT_TRUE(a->isOnNavMesh());
        EXPECT_TRUE(a->SetDestination({-5, 0, 5}));
    }
    world.Step(30);
    for (NavMeshAgent* a : agents)
        EXPECT_TRUE(a->hasPath() || a->pathPending());
    // Destroying some mid-walk must leave the others' handles intact.
    for (int i = 0; i < 90; i += 3)
        world.scene().Destroy(&agents[static_cast<size_t>(i)]->gameObject());
    world.Step(30);
    // The loop destroys indices 0, 3, up to 87, which is 30 of the 90 agents. Those entries in the
    // vector are dead pointers now, so nothing may follow them.
    EXPECT_EQ(nav().agentCount(), 60);
}

} // namespace
