// Obstacle climbing and wall climbing: what counts as an obstacle of which kind, the climb set-up, the
// wall's grace answers, sticking to it, jumping off it, corners and ceilings.
#include <gtest/gtest.h>

#include "character/animation/ObstacleHelper.h"
#include "engine/physics/Physics.h"
#include "tests/character/powers/PowersRig.h"

namespace {

using namespace PowersTest;
using Game::AnimState;
using Game::ObstacleHelper;
using Game::ObstacleType;

TEST(ObstacleHelper, TheHeightDecidesTheKind) {
    struct Case {
        const char* what;
        float height;
        ObstacleType expected;
    } cases[] = {{"0.8 m box", 0.8f, ObstacleType::ObstacleLow},
                 {"1.2 m box", 1.2f, ObstacleType::ObstacleMedium},
                 {"2.5 m wall", 2.5f, ObstacleType::ObstacleHigh}};
    for (const Case& c : cases) {
        Engine::Testing::World w;
        Engine::SceneObject* box = w.Create("Box");
        // Half the height as the centre puts the base on y = 0, so the top lies at c.height. The
        // near face is at 2.5 - 0.5 = 2, which is the distance expected below.
        box->transform().SetPosition(Vector3(0, c.height * 0.5f, 2.5f));
        box->AddComponent<Engine::BoxCollider>()->size = Vector3(2, c.height, 1);
        w.StepPhysics(1);
        const Game::Obstacle o = ObstacleHelper::FindObstacle(Vector3(0.f), Math::Forward, 3.f, 3.f, Engine::Physics::kAll);
        EXPECT_EQ(o.Type, c.expected) << c.what;
        EXPECT_NEAR(o.WallPoint.y, c.height, 1e-3f) << c.what;
        // Height is not the height of the box. It shrinks as the box grows, as if measured
        // downwards from y = 3.5: the 0.8 m box gives 2.7. The top itself is in WallPoint.y.
        EXPECT_NEAR(o.Height, 3.5f - c.height, 1e-3f) << c.what;
        EXPECT_NEAR(o.Distance, 2.f, 1e-3f) << c.what;
        EXPECT_NEAR(o.WallNormal.z, -1.f, 1e-3f) << c.what;
    }
}

TEST(ObstacleHelper, TooLittleRoomAboveOrTooHighIsNothingToClimb) {
    Engine::Testing::World w;
    Engine::SceneObject* ceiling = w.Create("Ceiling");
    // The slab is 0.2 thick, so its underside is at 2.5 and a point at height 1 below it has 1.5 m
    // of room. It reaches only to x = 2, so the points at x = 5 have open sky.
    ceiling->transform().SetPosition(Vector3(0, 2.6f, 0));
    ceiling->AddComponent<Engine::BoxCollider>()->size = Vector3(4, 0.2f, 4);
    w.StepPhysics(1);
    EXPECT_EQ(ObstacleHelper::GetType(Vector3(0.f), Vector3(0, 1, 0)), ObstacleType::None) << "1.5 m of room";
    EXPECT_EQ(ObstacleHelper::GetType(Vector3(0.f), Vector3(5, 1, 0)), ObstacleType::ObstacleMedium);
    // Nothing hangs over this point; it is refused for its height of 3.2 alone.
    EXPECT_EQ(ObstacleHelper::GetType(Vector3(0.f), Vector3(5, 3.2f, 0)), ObstacleType::None);

    // A ceiling right over a 1 m box is found first: no climb either way.
    Engine::SceneObject* box = w.Create("Box");
    box->transform().SetPosition(Vector3(0, 0.5f, 2.5f));
    box->AddComponent<Engine::BoxCollider>()->size = Vector3(2, 1, 1);
    // The slab now covers the box, its upper side at 2.7 against the box's 1. A search from above
    // can therefore meet the slab first and call it too high, or find too little room. Both
    // answers are accepted, since neither leads to a climb.
    ceiling->transform().SetPosition(Vector3(0, 2.6f, 2.5f));
    w.StepPhysics(1);
    const ObstacleType t = ObstacleHelper::FindObstacle(Vector3(0.f), Math::Forward, 3.f, 3.f, Engine::Physics::kAll).Type;
    EXPECT_TRUE(t == ObstacleType::None || t == ObstacleType::ObstacleHigh);
}

TEST(ObstacleHelper, AFaceLeaningBackIsNoFaceAndATriggerIsNoCeiling) {
    Engine::Testing::World w;
    Engine::SceneObject* ramp = w.Create("Ramp");
    ramp->transform().SetPosition(Vector3(0, 0.5f, 2.5f));
    ramp->transform().SetRotation(Math::Euler(15.f, 0, 0)); // the face tilts back, its normal up by ~0.26
    ramp->AddComponent<Engine::BoxCollider>()->size = Vector3(2, 1.2f, 1);
    w.StepPhysics(1);
    EXPECT_EQ(ObstacleHelper::FindObstacle(Vector3(0.f), Math::Forward, 3.f, 3.f, Engine::Physics::kAll).Type,
              ObstacleType::None);

    // Upright again, the same box has a level top at 0.5 + 0.6 = 1.1, which is medium. The volume
    // added next is then the one thing that could still prevent the climb.
    ramp->transform().SetRotation(Math::Identity());
    Engine::SceneObject* water = w.Create("WaterVolume");
    water->transform().SetPosition(Vector3(0, 2.f, 2.5f));
    auto* volume = water->AddComponent<Engine::BoxCollider>();
    // The volume reaches from y = 1 to 3 and so encloses the top of the box at 1.1. If triggers
    // counted as ceilings, there would be no room left to stand.
    volume->size = Vector3(6, 2, 6);
    volume->isTrigger = true;
    w.StepPhysics(1);
    EXPECT_EQ(ObstacleHelper::FindObstacle(Vector3(0.f), Math::Forward, 3.f, 3.f, Engine::Physics::kAll).Type,
              ObstacleType::ObstacleMedium);
}

TEST(ObstacleClimb, AJumpBeforeAMediumBoxStartsTheClimbAndFacesIt) {
    PowersRig r;
    // The box is set 0.5 to the side on purpose. Facing its near side means a yaw of 0, while
    // turning towards its centre from the origin would end near 18 degrees, so the last check
    // tells the two apart.
    r.Box("Box", Vector3(0.5f, 0.6f, 1.5f), Vector3(3, 1.2f, 1));
    r.body->transform().SetRotation(Math::Euler(0, 20, 0));
    r.Settle();
    // Dates the last moment in the air a second back, so the jump does not come straight after a
    // landing.
    r.anim->lastAirTime = r.Now() - 1.f;
    Input in = r.Idle();
    in.jump = true;
    int jumps = 0;
    r.anim->JumpEvent.Add([&] { ++jumps; });
    r.anim->Move(in);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Obstacle);
    EXPECT_EQ(r.anim->climbTriggerHash, Engine::Animator::StringToHash("ClimbMedium"));
    EXPECT_EQ(jumps, 0) << "the climb is no jump";
    r.Run(r.Idle(), 16);
    EXPECT_NEAR(r.body->transform().eulerAngles().y, 0.f, 0.5f) << "turned to face the box within 0.3 s";
}

// The same jump as before the medium box, but a 2.5 m wall is of the high kind, and that kind
// starts no climb. The button then keeps its usual meaning.
TEST(ObstacleClimb, AWallTooHighGivesAnOrdinaryJump) {
    PowersRig r;
    r.Box("Wall", Vector3(0, 1.25f, 1.5f), Vector3(3, 2.5f, 1));
    r.Settle();
    r.anim->lastAirTime = r.Now() - 1.f;
    Input in = r.Idle();
    in.jump = true;
    r.anim->Move(in);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Jump);
}

TEST(ObstacleClimb, BetweenTheEventsTheBodyIsPulledOntoTheTopWithoutGravityOrCapsule) {
    PowersRig r;
    r.Box("Box", Vector3(0, 0.4f, 1.5f), Vector3(3, 0.8f, 1));
    r.Settle();
    r.anim->lastAirTime = r.Now() - 1.f;
    Input in = r.Idle();
    in.jump = true;
    r.anim->Move(in);
    ASSERT_EQ(r.anim->CurAnimState(), AnimState::Obstacle);
    EXPECT_EQ(r.anim->climbTriggerHash, Engine::Animator::StringToHash("ClimbLow"));
    // ClimbStart and ClimbEnd are called by hand in place of the animation's events. The jump has
    // to come first, because it chooses the obstacle and puts the hero in the Obstacle state.
    r.anim->ClimbStart();
    EXPECT_FALSE(r.rb->useGravity);
    EXPECT_FALSE(r.capsule->enabled());
    // No physics step runs in this loop, so the rise comes from the root-motion passes alone. The
    // box top is at 0.8, hence the 0.9 expected.
    for (int i = 0; i < 60; ++i) r.anim->OnAnimatorMove();
    EXPECT_NEAR(r.body->transform().position().y, 0.9f, 0.02f) << "0.1 above the top";
    r.anim->ClimbEnd();
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Move);
    EXPECT_TRUE(r.rb->useGravity);
    EXPECT_TRUE(r.capsule->enabled());
}

TEST(WallClimb, InTheAirBeforeAWallTheHeroSticksAndTheCameraFollows) {
    PowersRig r;
    r.anim->EnableClimbWalls = true;
    r.Wall(0.6f);
    r.Airborne(3.f, Vector3(0, -1, 0));
    // Idle input is enough: being in the air with a wall in reach starts the climb without any
    // push of the stick.
    r.anim->Move(r.Idle());
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::WallClimb);
    EXPECT_FALSE(r.rb->useGravity);
    EXPECT_TRUE(r.anim->hasWall());
    ASSERT_FALSE(r.cameraMode->configs.empty());
    EXPECT_EQ(r.cameraMode->configs.back(), "WallClimb");

    // Pushed into the wall by the climb's own motion, stick up under a ceiling climbs nothing.
    Engine::SceneObject* ceiling = r.Box("Ceiling", Vector3(0, 5.1f, 0), Vector3(4, 0.2f, 4), 0);
    // The ceiling's underside is at 5, two metres over the hero's feet. It lies on layer 0, which
    // is in the obstacle mask but not in the wall mask, so it blocks the climb without being a
    // wall to climb.
    r.w.StepPhysics(1);
    Input up = r.Idle();
    up.inputMove = Vector3(0, 1, 0);
    r.anim->Move(up);
    EXPECT_FLOAT_EQ(r.anim->GetForwardAmount(), 0.f);
    // The input stays the same and only the ceiling goes, so the change from 0 to 0.8 can have no
    // other cause.
    ceiling->SetActive(false);
    r.w.StepPhysics(1);
    r.anim->Move(up);
    EXPECT_FLOAT_EQ(r.anim->GetForwardAmount(), 0.8f) << "the stick as it is without sprint";
}

TEST(WallClimb, LosingTheWallOrLandingEndsItAndTheCameraReturns) {
    PowersRig r;
    r.anim->EnableClimbWalls = true;
    Engine::SceneObject* wall = r.Wall(0.6f);
    r.Airborne(3.f);
    r.anim->Move(r.Idle());
    ASSERT_EQ(r.anim->CurAnimState(), AnimState::WallClimb);
    wall->SetActive(false);
    r.w.StepPhysics(1);
    // Ten grace answers bridge a gap, then the wall is gone.
    for (int i = 0; i < 11; ++i) r.anim->Move(r.Idle());
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Move);
    EXPECT_FALSE(r.anim->hasWall());
    EXPECT_EQ(r.cameraMode->configs.back(), "Default");
}

// CheckWall goes on answering yes for a while after the wall is lost. Ten such answers are
// available; the refusal that follows them starts the count afresh, but finding the wall again
// does not. After a gap that used one, the next gap has nine left.
TEST(ClimbingSensors, GraceAnswersAreSharedByEveryGapUntilUsedUp) {
    PowersRig r;
    Engine::SceneObject* wall = r.Wall(0.6f);
    r.w.StepPhysics(1);
    bool has = false, top = false;
    auto check = [&] {
        r.sensors->CheckWall(has, top);
        return has;
    };
    EXPECT_TRUE(check());
    int graceTotal = 0;
    for (int gap = 0; gap < 3; ++gap) {
        wall->SetActive(false);
        r.w.StepPhysics(1);
        // The total runs on through 10, 20 and 30, so each gap is measured as a difference. The
        // loop below ends only because CheckWall finally refuses.
        const int before = graceTotal;
        while (check()) ++graceTotal;
        wall->SetActive(true);
        r.w.StepPhysics(1);
        EXPECT_TRUE(check());
        EXPECT_EQ(graceTotal - before, 10) << "a long gap uses them all, then the count starts again: " << gap;
    }
    // A short gap: one grace answer, not reset when the wall comes back.
    wall->SetActive(false);
    r.w.StepPhysics(1);
    EXPECT_TRUE(check());
    EXPECT_EQ(r.sensors->timer, 1);
    wall->SetActive(true);
    r.w.StepPhysics(1);
    EXPECT_TRUE(check());
    EXPECT_EQ(r.sensors->timer, 1);
}

TEST(ClimbingSensors, OnlyTheFeetOnTheWallMeansTheTopIsNear) {
    PowersRig r;
    // The wall is 1 m high with its near face at 0.6. The bottom sensor at 0.3 meets it, while the
    // top sensor at 1.5 looks over it.
    r.Box("Low wall", Vector3(0, 0.5f, 1.1f), Vector3(4, 1.f, 1));
    r.w.StepPhysics(1);
    // Both start as the opposite of what is expected, so the test fails if CheckWall leaves either
    // of them unwritten.
    bool has = true, top = false;
    r.sensors->CheckWall(has, top);
    EXPECT_FALSE(has);
    EXPECT_TRUE(top);
}

TEST(WallClimb, AJumpOffNeedsAKnownWallNormalAndRestsTheSensorsForASecond) {
    PowersRig r;
    r.anim->EnableClimbWalls = true;
    r.Wall(0.6f);
    r.Airborne(3.f);
    r.anim->Move(r.Idle());
    ASSERT_EQ(r.anim->CurAnimState(), AnimState::WallClimb);
    Input jump = r.Idle();
    jump.jump = true;
    // A zero vector stands for a normal not yet known. It gives no direction to push in, so the
    // jump is ignored and the hero stays on the wall.
    r.anim->WallNormal = Vector3(0.f);
    r.anim->Move(jump);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::WallClimb) << "no normal yet: nothing happens";

    r.anim->WallNormal = Vector3(0, 0, -1);
    // Clears the climb's own motion, so that the speed read below is the jump's: 500 / 70 is about
    // 7.1 away from the wall.
    r.rb->SetVelocity(Vector3(0.f));
    r.anim->Move(jump);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Move);
    // An impulse of 500 along the normal, on top of the air drift of the step.
    EXPECT_NEAR(r.rb->velocity().z, -500.f / 70.f, 0.15f);
    EXPECT_TRUE(r.sensors->disabled);
    // 45 steps of 0.02 make 0.9 s, still within the rest. The ten after them bring it to 1.1 s.
    r.w.Step(45, 0.02f);
    EXPECT_TRUE(r.sensors->disabled);
    r.w.Step(10, 0.02f);
    EXPECT_FALSE(r.sensors->disabled) << "back after one second";
}

TEST(WallClimb, FacingTheWallAndStoppingInAnInsideCorner) {
    PowersRig r;
    r.anim->EnableClimbWalls = true;
    r.Wall(0.6f);
    r.Airborne(3.f);
    r.anim->Move(r.Idle());
    ASSERT_EQ(r.anim->CurAnimState(), AnimState::WallClimb);

    Engine::Collision flat;
    // One slanted contact is a plain wall. The hero has to look against its normal, so (0.2, 0,
    // -1) gives a forward of (-0.2, 0, 1), both normalized.
    flat.contacts = {{Vector3(0, 3, 0.6f), Math::Normalized(Vector3(0.2f, 0, -1))}};
    r.anim->FaceWall(flat);
    EXPECT_FALSE(r.anim->reverseTurn);
    EXPECT_NEAR(Math::Dot(r.body->transform().forward(), Math::Normalized(Vector3(-0.2f, 0, 1))), 1.f, 1e-4f);

    Engine::Collision corner;
    // Two upright faces at right angles make the inside corner. The third contact points straight
    // up and must be left out, or it would tilt WallNormal upwards.
    corner.contacts = {{Vector3(0, 3, 0.6f), Vector3(0, 0, -1)}, {Vector3(0.5f, 3, 0.3f), Vector3(-1, 0, 0)},
                       {Vector3(0, 3.2f, 0.6f), Vector3(0, 1, 0)}};
    r.anim->FaceWall(corner);
    EXPECT_TRUE(r.anim->reverseTurn);
    EXPECT_NEAR(r.anim->WallNormal.y, 0.f, 1e-5f) << "a floor contact is no wall";
    r.anim->OnAnimatorMove();
    // Only the part of the velocity along the hero's forward has to vanish; motion up or sideways
    // is still allowed.
    EXPECT_NEAR(Math::Dot(r.rb->velocity(), r.body->transform().forward()), 0.f, 1e-4f)
        << "no push into the corner";
}

} // namespace
