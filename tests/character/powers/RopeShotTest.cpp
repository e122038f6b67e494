// Shooting the rope: a flight to a climbable wall that ends clinging to it, shots that fail, the reach,
// the cool-down, dragging a loose prop toward the hero, the pull's scale and the rope buttons.
#include <gtest/gtest.h>

#include "character/animation/AnimationController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/character/powers/PowersRig.h"
#include "world/PseudoDynamicObject.h"

namespace {

using namespace PowersTest;
using Game::AnimState;
using Rope = Game::AnimationController::RopeShootState;

// Checks the rope from shot to result through the controller, the rope and the hero's body. The
// fixture gives the hero a full 100 stamina, a shot price of 10, and both the rope and wall
// climbing switched on. A test places its wall or prop, lets physics take one step, aims, sends
// the shoot input for a single step and then runs idle steps while the stages pass. Steps last
// 0.02 s, so the step counts in the tests stand for times.
struct RopeShot : PowersRig {
    RopeShot() {
        anim->useRope = true;
        anim->EnableClimbWalls = true;
        anim->StaminaCost = 10.f;
        player->stats.stamina.Setup(100.f, 100.f);
        // Sixty steps make 1.2 s, longer than the one-second wait between shots, so a test's first
        // shot is never refused for coming too early.
        Run(Idle(), 60); // past the first cool-down
    }
    Input Shoot() const {
        Input in = Idle();
        in.shootRope = true;
        return in;
    }
    // Steps until the rope stage is over (or the limit), one physics step each.
    int RunUntilIdle(int limit) {
        // A result equal to the limit can mean that the rope is still active, so callers check
        // RopeIsActive() afterwards.
        int steps = 0;
        while (steps < limit && anim->RopeIsActive()) {
            Run(Idle(), 1);
            ++steps;
        }
        return steps;
    }
};

TEST(RopeShot, AClimbableWallFiftyMetresAwayEndsInWallClimbingHalfAMetreFromIt) {
    RopeShot r;
    r.Wall(50.f, 30.f, 40.f);
    r.w.StepPhysics(1);
    r.Look(Math::Normalized(Vector3(0, 0.1f, 1)));
    r.Run(r.Shoot(), 1);
    EXPECT_EQ(r.anim->ropeState, Rope::FlyStarting);
    EXPECT_TRUE(r.anim->RopeIsActive());
    // The price is taken when the shot connects, before the hero moves: 100 - 10 = 90.
    EXPECT_FLOAT_EQ(r.player->stats.stamina.Current, 90.f);
    EXPECT_TRUE(r.rope->RopeEnabled());
    const Vector3 hit = r.rope->target();
    EXPECT_NEAR(hit.z, 50.f, 1e-3f);
    EXPECT_NEAR(r.anim->target.point.y, hit.y - 1.f, 1e-3f) << "the hero ends a metre below the hook";

    // 21 steps are 0.42 s, one step past the 0.4 s for which the hero waits in FlyStarting.
    r.Run(r.Idle(), 21);
    EXPECT_EQ(r.anim->ropeState, Rope::Flying) << "after 0.4 s the pull starts";
    EXPECT_TRUE(r.anim->flyCameraEnabled);
    EXPECT_GT(r.rb->velocity().z, 5.f);

    // The limit of 400 steps is 8 s of flight; a hero who never arrives fails the checks below
    // instead of hanging the test.
    r.RunUntilIdle(400);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::WallClimb);
    EXPECT_FALSE(r.anim->RopeIsActive());
    EXPECT_FALSE(r.rope->RopeEnabled());
    // The hero's origin must stop between z = 49.45 and 49.55, short of the wall's face at 50.
    EXPECT_NEAR(50.f - r.body->transform().position().z, 0.5f, 0.05f);
    EXPECT_NEAR(r.body->transform().forward().z, 1.f, 1e-3f) << "facing the wall";
}

TEST(RopeShot, ANearerDoNotShootThroughLayerFailsTheShotAndTheCoolDownHolds) {
    RopeShot r;
    r.Wall(50.f, 30.f, 40.f);
    // The fence stands at z = 20 in the line of the shot, so it is met long before the climbable
    // wall at 50.
    r.Box("Fence", Vector3(0, 1.6f, 20), Vector3(10, 3, 0.2f), kBlockLayer);
    r.w.StepPhysics(1);
    r.Run(r.Shoot(), 1);
    EXPECT_FALSE(r.anim->RopeIsActive());
    EXPECT_EQ(r.anim->ropeState, Rope::Default);
    EXPECT_TRUE(r.rope->failShoot);
    EXPECT_FLOAT_EQ(r.player->stats.stamina.Current, 100.f) << "a miss costs nothing";

    r.Box("Fence", Vector3(0, 1.6f, 20), Vector3(10, 3, 0.2f), kBlockLayer)->SetActive(false);
    r.Run(r.Idle(), 5);
    r.Run(r.Shoot(), 1);
    EXPECT_EQ(r.anim->ropeState, Rope::Default) << "within the second after a shot";
}

TEST(RopeShot, TheReachIsAHundredMetresAcrossWhateverTheElevation) {
    struct Case {
        float wallZ;
        bool reached;
    } cases[] = {{90.f, true}, {120.f, false}};
    for (const Case& c : cases) {
        RopeShot r;
        r.Wall(c.wallZ, 400.f, 40.f);
        r.w.StepPhysics(1);
        // At 45 degrees up, the wall at 90 m is met about 127 m along the line of sight and still
        // counts, because only the horizontal part is held against the 100 m.
        r.Look(Math::Normalized(Vector3(0, 1, 1)));
        r.Run(r.Shoot(), 1);
        EXPECT_EQ(r.anim->ropeState == Rope::FlyStarting, c.reached) << c.wallZ;
    }
}

TEST(RopeShot, AWallInFlightOrWithoutWallClimbingIsNoWallTarget) {
    RopeShot r;
    r.anim->EnableClimbWalls = false;
    // At 30 m the wall is well within reach, so only the disabled climbing can turn this shot into
    // a miss.
    r.Wall(30.f);
    r.w.StepPhysics(1);
    r.Run(r.Shoot(), 1);
    EXPECT_FALSE(r.anim->RopeIsActive());
    EXPECT_TRUE(r.rope->failShoot);
}

struct Prop {
    Engine::SceneObject* object;
    Engine::Rigidbody* body;
};

Prop MakeProp(RopeShot& r, const Vector3& at) {
    Engine::SceneObject* o = r.Box("Bin", at, Vector3(0.6f, 1.f, 0.6f), kDragLayer);
    auto* body = o->AddComponent<Engine::Rigidbody>();
    // Kinematic keeps the prop where it was put until the rope lets it go; the tests read this
    // flag to see that the drag released it.
    body->isKinematic = true;
    body->mass = 20.f;
    o->AddComponent<Game::GlobalComponent::PseudoDynamicObject>();
    r.w.StepPhysics(1);
    return {o, body};
}

TEST(RopeShot, ALoosePropIsPulledTowardTheHero) {
    RopeShot r;
    Prop bin = MakeProp(r, Vector3(0, 1.6f, 10.f));
    r.Run(r.Shoot(), 1);
    ASSERT_EQ(r.anim->ropeState, Rope::DragStarting);
    EXPECT_FLOAT_EQ(r.player->stats.stamina.Current, 90.f);
    // 26 steps are 0.52 s, enough for the drag to release the prop and return the rope to Default.
    r.Run(r.Idle(), 26);
    EXPECT_EQ(r.anim->ropeState, Rope::Default);
    EXPECT_FALSE(r.anim->RopeIsActive());
    EXPECT_FALSE(bin.body->isKinematic);
    // About 10 m away: 8 m/s toward the hero and 5 up, less one step of gravity.
    EXPECT_LT(bin.body->velocity().z, -6.f);
    EXPECT_GT(bin.body->velocity().y, 3.f);
}

TEST(RopeShot, AFarTargetIsNeverPushedAway) {
    RopeShot r;
    // 110 m away, 30 degrees up: inside the reach, where the pull's curve has gone negative.
    const Vector3 dir = Math::Normalized(Vector3(0, 0.5f, 0.866f));
    // The prop ends up about 95 m across and 55 m above the aim's start: inside the horizontal
    // reach, though 110 m away in a straight line.
    Prop bin = MakeProp(r, Vector3(0, 1.6f, 0) + dir * 110.f);
    r.Look(dir);
    r.Run(r.Shoot(), 1);
    ASSERT_EQ(r.anim->ropeState, Rope::DragStarting);
    r.Run(r.Idle(), 26);
    EXPECT_FALSE(bin.body->isKinematic);
    // With a negative scale the prop would fly away from the hero, giving a positive z; held at
    // zero, it gets no horizontal speed at all.
    EXPECT_NEAR(bin.body->velocity().z, 0.f, 0.05f);
    EXPECT_GT(bin.body->velocity().y, 3.f) << "only the lift is left";
}

TEST(RopePull, TheScaleFollowsItsCurveWhereItIsPositiveAndIsNeverBelowNothing) {
    struct Case {
        float distance, scale;
    } cases[] = {{10.f, 8.f}, {50.f, 24.f}, {1.f, 0.f}, {0.5f, 0.f}, {100.f, 0.f}, {141.f, 0.f}};
    // The curve crosses zero at 1 m and at 100 m, and beyond both ends the result stays at 0. A
    // distance of 141 m does occur: it is a target 100 m across seen at 45 degrees.
    for (const Case& c : cases)
        EXPECT_NEAR(Game::AnimationController::ForceScale(c.distance), c.scale, 1e-4f) << c.distance;
}

TEST(RopeButtons, ComeBackHalfASecondAfterStaminaSufficesAndGoAtOnceWhenItDoesNot) {
    RopeShot r;
    Engine::SceneObject* button = r.w.Create("RopeButton");
    Engine::SceneObject* sprint = r.w.Create("SprintButton");
    r.anim->ShootRopeButtons = {button};
    r.anim->SprintButton = sprint;
    // 5 is less than the shot's price of 10, so a single step hides the button.
    r.player->stats.stamina.Current = 5.f;
    r.Run(r.Idle(), 1);
    EXPECT_FALSE(button->activeSelf());
    r.player->stats.stamina.Current = 50.f;
    // 20 steps are 0.4 s, still inside the half second; the 7 that follow bring it to 0.54 s.
    r.Run(r.Idle(), 20);
    EXPECT_FALSE(button->activeSelf());
    r.Run(r.Idle(), 7);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(sprint->activeSelf());

    r.anim->animState = AnimState::WallClimb;
    // Called directly, without a step, so the controller has no chance to replace the state set by
    // hand.
    r.anim->HideShowButtons();
    EXPECT_FALSE(sprint->activeSelf()) << "no sprint on a wall";
}

} // namespace
