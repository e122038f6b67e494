/*
 * Checks that hands, feet and head arrive at goals set while the animator is working. A Reacher on
 * the animator's own object receives OnAnimatorIK, derives the goal from the pose at that moment
 * and keeps it; after the step the test compares the finished bones with the kept goal.
 */
#include <gtest/gtest.h>

#include "AnimWorld.h"

using namespace Engine;
using AnimTest::AnimWorld;
using AnimTest::Clip;
using AnimTest::Json;

namespace {

// The layer sets ikPass because Reacher does its work in OnAnimatorIK. The clip turns the spine,
// so the shoulders, and with them the arm goals, move from frame to frame.
Json Controller() {
    return {{"layers",
             {{{"name", "Base Layer"},
               {"ikPass", true},
               {"states", {{{"name", "Idle"}, {"clip", Clip("idle", 1, true)}}}}}}}};
}

// Puts a goal at an offset from the limb's root bone as the animation left it.
class Reacher : public Component {
public:
    AvatarIKGoal goal = AvatarIKGoal::RightHand;
    HumanBone root = HumanBone::RightUpperArm;
    // Added along world axes; it does not turn with the limb.
    Vector3 offset{0};
    Vector3 target{0};
    bool lookAt = false;
    Vector3 lookTarget{0};
    void OnAnimatorIK(int) override {
        Animator& a = *GetComponent<Animator>();
        // Kept in a field because the test needs the same point after the step, and recomputed on
        // every call because the clip moves the root bone.
        target = a.GetBoneTransform(root)->position() + offset;
        a.SetIKPosition(goal, target);
        a.SetIKPositionWeight(goal, 1.f);
        if (lookAt) {
            a.SetLookAtPosition(lookTarget);
            a.SetLookAtWeight(1.f, 0.f, 1.f, 0.f, 0.f);
        }
    }
};

// The offset is measured from root, and end is the bone that must arrive there.
struct ReachCase {
    AvatarIKGoal goal;
    HumanBone root, end;
    Vector3 offset;
};

class IK : public ::testing::TestWithParam<ReachCase> {};

} // namespace

TEST_P(IK, PutsTheLimbEndOnAReachableGoal) {
    AnimWorld world;
    Animator& a = world.Humanoid(Controller());
    auto* r = a.gameObject().AddComponent<Reacher>();
    r->goal = GetParam().goal;
    r->root = GetParam().root;
    r->offset = GetParam().offset;
    // Several frames show that the limb still meets the goal as the clip moves on, not just on the
    // first solve.
    for (int frame = 0; frame < 3; ++frame) {
        world.Step();
        EXPECT_LT(Math::Distance(a.GetBoneTransform(GetParam().end)->position(), r->target), 0.01f);
    }
}

// Offsets must stay shorter than the limb. The third case, 0.53, is almost a straight arm, whose
// full reach is 0.54; the first is about 0.47 long.
INSTANTIATE_TEST_SUITE_P(
    Goals, IK,
    ::testing::Values(
        ReachCase{
            AvatarIKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightHand, {0.3f, -0.2f, 0.3f}},
        ReachCase{AvatarIKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightHand, {0.f, 0.1f, 0.5f}},
        ReachCase{AvatarIKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightHand, {0.53f, 0.f, 0.f}},
        ReachCase{
            AvatarIKGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftHand, {-0.1f, -0.3f, 0.15f}},
        ReachCase{AvatarIKGoal::LeftFoot, HumanBone::LeftUpperLeg, HumanBone::LeftFoot, {0.f, -0.6f, 0.3f}},
        ReachCase{
            AvatarIKGoal::RightFoot, HumanBone::RightUpperLeg, HumanBone::RightFoot, {0.1f, -0.5f, -0.2f}}));

TEST(IKReach, AnOutOfReachGoalStretchesTheLimbTowardIt) {
    AnimWorld world;
    Animator& a = world.Humanoid(Controller());
    auto* r = a.gameObject().AddComponent<Reacher>();
    r->offset = Vector3(0, 0, 3);
    world.Step();
    Vector3 shoulder = a.GetBoneTransform(HumanBone::RightUpperArm)->position();
    Vector3 hand = a.GetBoneTransform(HumanBone::RightHand)->position();
    EXPECT_LT(Math::Angle(hand - shoulder, r->target - shoulder), 1.f);
    // A goal 3 units away cannot be met, so the arm ends up straight: the distance from shoulder
    // to hand is its whole length.
    EXPECT_NEAR(Math::Distance(hand, shoulder), 0.54f, 0.01f);
}

TEST(IKReach, LookAtTurnsTheHeadTowardTheTarget) {
    AnimWorld world;
    Animator& a = world.Humanoid(Controller());
    auto* r = a.gameObject().AddComponent<Reacher>();
    // Reacher sets the hand goal even when looking, so this offset, about 0.41 long, keeps it
    // within reach.
    r->offset = Vector3(0.2f, -0.3f, 0.2f);
    r->lookAt = true;
    r->lookTarget = Vector3(3, 1.7f, 3);
    world.Step();
    Transform* head = a.GetBoneTransform(HumanBone::Head);
    EXPECT_LT(Math::Angle(head->forward(), r->lookTarget - head->position()), 1.f);
}
