// Inverse kinematics and animator hooks: the left hand on a held gun's grip while aiming, limbs that
// reach their targets or point at them when out of reach, the blended arm joint, and the sound played
// when an animation state begins.
#include <gtest/gtest.h>

#include "character/ik/IKPointOnGun.h"
#include "character/ik/MyCustomIK.h"
#include "character/ik/PlaySoundTypeOnAnimation.h"
#include "character/ik/RealFixedJoint.h"
#include "character/ik/ShootinIKHandler.h"
#include "character/powers/PowerTypes.h"
#include "core/audio/PointSoundManager.h"
#include "engine/animation/HumanBone.h"
#include "engine/scene/Transform.h"
#include "tests/character/animation/HeroRig.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using AnimTest::HeroRig;
using AnimTest::Input;
using Engine::HumanBone;
using Engine::Vector3;
namespace Math = Engine::Math;

// The HeroRig hero with a gun hung on his right-hand bone and a grip marker under the gun. The
// grip starts inactive: activating it stands for drawing the gun, deactivating it for putting the
// gun away, and each test does this itself.
struct GunRig : HeroRig {
    Game::ShootinIKHandler* handler = nullptr;
    Engine::SceneObject* handTarget = nullptr;
    Engine::SceneObject* elbowHint = nullptr;
    Engine::SceneObject* gun = nullptr;
    Engine::SceneObject* grip = nullptr;

    GunRig() {
        handTarget = w.Create("LeftHandTarget", body);
        elbowHint = w.Create("LeftElbowHint", body);
        handler = body->AddComponent<Game::ShootinIKHandler>();
        handler->leftIKHandTarget = handTarget;
        handler->leftIKHandHint = elbowHint;
        // The gun in the right hand, its fore-grip in front of the chest.
        Engine::Transform* rightHand = animator->GetBoneTransform(HumanBone::RightHand);
        gun = w.Create("Gun", &rightHand->gameObject());
        grip = w.Create("Grip", gun);
        // Switched off before the marker is added, so that building the rig leaves DoIKAnimation
        // alone and the test's own SetActive(true) is what turns it on.
        grip->SetActive(false);
        grip->AddComponent<Game::IKPointOnGun>();
        w.StepPhysics(2);
    }
    // Takes a world position, but the grip still hangs on the right hand, so the next change of
    // the animated pose carries it away again.
    void PlaceGrip(const Vector3& at) { grip->transform().SetPosition(at); }
    Vector3 LeftHand() const { return animator->GetBoneTransform(HumanBone::LeftHand)->position(); }
    // Differs from Idle() in the aim flag alone, so a difference between the two runs comes from
    // aiming.
    Input Aiming() const {
        Input in = Idle();
        in.AttackState.Aim = true;
        return in;
    }
};

TEST(ShootingIK, WhileAimingTheLeftHandHoldsTheGripOfTheGunInHand) {
    GunRig r;
    r.grip->SetActive(true);
    EXPECT_TRUE(r.handler->DoIKAnimation) << "the gun coming out switches the IK on";
    const Vector3 chest = r.animator->GetBoneTransform(HumanBone::Chest)->position();
    // 35 cm ahead of the chest and 5 cm to the right, a place the left arm can reach, as the 1 cm
    // check on the hand below requires.
    const Vector3 at = chest + r.body->transform().forward() * 0.35f + r.body->transform().right() * 0.05f;
    for (int i = 0; i < 6; ++i) {
        // Placed anew before each frame, because the animated right hand moves the gun and the
        // grip with it.
        r.PlaceGrip(at);
        r.Run(r.Aiming(), 1);
    }
    // The hand checks mean something only once the animator has really reached the aiming state,
    // so the test stops here if it has not.
    ASSERT_TRUE(r.anim->IsAming());
    EXPECT_LT(Math::Distance(r.handTarget->transform().position(), at), 1e-4f) << "the target follows the grip";
    EXPECT_LT(Math::Distance(r.LeftHand(), at), 0.01f);

    // Not aiming: no pull, though the switch is on.
    r.Run(r.Idle(), 4);
    EXPECT_TRUE(r.handler->DoIKAnimation);
    EXPECT_GT(Math::Distance(r.LeftHand(), at), 0.05f);

    // Put away: the switch goes off and the target stays where it was last moved.
    const Vector3 last = r.handTarget->transform().position();
    // Read just before this, the target's place is the reference for both checks that follow.
    r.grip->SetActive(false);
    EXPECT_FALSE(r.handler->DoIKAnimation);
    // The aim input is back but the grip is inactive, so this separates the switch from the
    // aiming: aiming alone must not pull the hand.
    r.Run(r.Aiming(), 4);
    EXPECT_GT(Math::Distance(r.LeftHand(), last), 0.05f);
    // Compared exactly, so even a tiny follow of the grip fails. The target is a child of the
    // body, so the check also relies on the body standing still for these frames.
    EXPECT_EQ(r.handTarget->transform().position(), last);
}

// Two handlers exist at once. The marker must take the one on its own chain of parents (grip, gun,
// right hand, up to the body), and a lookup across the whole scene could return the stranger's
// instead.
TEST(ShootingIK, AGunFindsTheHandlerOfTheBodyHoldingIt) {
    GunRig r;
    Engine::SceneObject* other = r.w.Create("Other");
    auto* stranger = other->AddComponent<Game::ShootinIKHandler>();
    r.grip->SetActive(true);
    auto* marker = r.grip->GetComponent<Game::IKPointOnGun>();
    EXPECT_EQ(marker->IKHandler.get(), r.handler);
    EXPECT_FALSE(stranger->DoIKAnimation);
}

// An arm along +x from a shoulder at (0, 1.5, 0): upper arm and forearm 0.3 m each.
struct ArmRig {
    // Must stay the first member: body, target and elbow call w.Create in their initializers, and
    // members are initialized in the order they are declared.
    Engine::Testing::World w;
    Engine::SceneObject* body = w.Create("Body");
    Engine::SceneObject* upper = nullptr;
    Engine::SceneObject* fore = nullptr;
    Engine::SceneObject* hand = nullptr;
    Engine::SceneObject* target = w.Create("Target");
    Engine::SceneObject* elbow = w.Create("Elbow");
    Game::MyCustomIK* ik = nullptr;

    ArmRig() {
        upper = w.Create("UpperArm", body);
        upper->transform().SetLocalPosition(Vector3(0, 1.5f, 0));
        fore = w.Create("Forearm", upper);
        fore->transform().SetLocalPosition(Vector3(0.3f, 0, 0));
        hand = w.Create("Hand", fore);
        hand->transform().SetLocalPosition(Vector3(0.3f, 0, 0));
        // The bend hint lies 0.3 m along -z from the elbow's rest point (0.3, 1.5, 0), off the
        // line of the straight arm, so it gives a direction to bend in.
        elbow->transform().SetPosition(Vector3(0.3f, 1.5f, -0.3f));
        ik = body->AddComponent<Game::MyCustomIK>();
        Game::Limb limb;
        limb.LimbName = "RightArm";
        limb.upperArm = upper;
        limb.forearm = fore;
        limb.hand = hand;
        limb.target = target;
        limb.elbowTarget = elbow;
        limb.IsEnabled = true;
        ik->Limbs.push_back(limb);
    }
    Vector3 Hand() const { return hand->transform().position(); }
};

TEST(LimbIK, AReachableTargetGetsTheHandWithItsTurn) {
    ArmRig r;
    // The target is sqrt(0.04 + 0.04 + 0.09) = 0.41 m from the shoulder, inside the arm's 0.6 m
    // reach, so the elbow has to bend.
    r.target->transform().SetPositionAndRotation(Vector3(0.2f, 1.7f, 0.3f), Math::Euler(10, 40, 0));
    r.w.Step(1);
    EXPECT_LT(Math::Distance(r.Hand(), r.target->transform().position()), 2e-3f);
    EXPECT_LT(Math::Angle(r.hand->transform().rotation(), r.target->transform().rotation()), 0.1f);
    // A solve that stretched the upper arm could still put the hand on the target, so the bone's
    // length is checked separately.
    EXPECT_NEAR(Math::Distance(r.upper->transform().position(), r.fore->transform().position()), 0.3f, 1e-4f)
        << "bones keep their lengths";
    EXPECT_NE(r.body->transform().Find("IK_RightArm"), nullptr) << "the limb's frames are made once";
}

TEST(LimbIK, ATargetOutOfReachHasTheArmPointStraightAtIt) {
    ArmRig r;
    // From the shoulder this is 1 m up and 1 m forward, about 1.41 m away against a reach of 0.6
    // m.
    const Vector3 far(0.f, 2.5f, 1.f);
    r.target->transform().SetPosition(far);
    r.w.Step(1);
    const Vector3 shoulder = r.upper->transform().position();
    const Vector3 line = Math::Normalized(far - shoulder);
    // The elbow and the hand are both checked against the line. With the hand alone, a bent arm
    // whose hand happens to lie on the line would pass. A dot product within 0.001 of 1 allows an
    // angle of about 2.5 degrees.
    EXPECT_NEAR(Math::Dot(Math::Normalized(r.fore->transform().position() - shoulder), line), 1.f, 1e-3f);
    EXPECT_NEAR(Math::Dot(Math::Normalized(r.Hand() - shoulder), line), 1.f, 1e-3f);
}

TEST(LimbIK, TargetsThatHardlyMovedAreNotSolvedAgain) {
    ArmRig r;
    r.target->transform().SetPosition(Vector3(0.2f, 1.7f, 0.3f));
    r.w.Step(1);
    // The pose is disturbed by hand; a target moved 5 mm does not bring the solve back, 2 cm does.
    r.upper->transform().SetLocalRotation(Math::Identity());
    // Moves x from 0.2 to 0.205, which is 5 mm from the solved place and must count as no
    // movement.
    r.target->transform().SetPosition(Vector3(0.205f, 1.7f, 0.3f));
    r.w.Step(1);
    // A solve would bring the hand within 2 mm, so a gap above 5 cm shows that the disturbed pose
    // was left as it was.
    EXPECT_GT(Math::Distance(r.Hand(), r.target->transform().position()), 0.05f);
    // 2 cm from the previous place and 2.5 cm from the last solved one, so it exceeds a threshold
    // between 5 mm and 2 cm whichever of the two the distance is measured from.
    r.target->transform().SetPosition(Vector3(0.225f, 1.7f, 0.3f));
    r.w.Step(1);
    EXPECT_LT(Math::Distance(r.Hand(), r.target->transform().position()), 2e-3f);
}

TEST(LimbIK, ATargetInsideTheShoulderKeepsThePose) {
    ArmRig r;
    // Exactly the shoulder's position, so the distance is zero and there is no direction to point
    // the arm in. The hand must stay at 0.3 + 0.3 = 0.6 m along x.
    r.target->transform().SetPosition(Vector3(0.f, 1.5f, 0.f));
    r.w.Step(1);
    EXPECT_EQ(r.Hand(), Vector3(0.6f, 1.5f, 0.f));
}

// The same arm, solved by the joint on its upper arm, blended in by `transition`.
struct JointRig : ArmRig {
    Game::RealFixedJoint* joint = nullptr;
    explicit JointRig(float transition) {
        // The limb solver from ArmRig is switched off, since it would otherwise turn the same
        // bones and hide what the joint does.
        ik->SetEnabled(false);
        joint = upper->AddComponent<Game::RealFixedJoint>();
        joint->Forearm = fore;
        joint->Hand = hand;
        joint->Target = target;
        joint->RooTransform = body;
        // With zero offsets the result depends on the solve and the transition alone.
        joint->OfsetRotation = joint->ForearmOfsetRotation = joint->HandOfsetRotation = Vector3(0.f);
        joint->Transition = transition;
        // sqrt(0.01 + 0.09 + 0.09) = 0.44 m from the shoulder, within reach.
        target->transform().SetPosition(Vector3(0.1f, 1.8f, 0.3f));
    }
};

// The two rigs differ only in Transition. The full one shows the solved pose after one frame, and
// the other must stand a tenth of the way there. Just one frame is stepped, because a second would
// start from the already moved pose and go further than a tenth.
TEST(ArmJoint, EachFrameTheArmGoesTheTransitionsShareOfTheWayToTheSolve) {
    JointRig full(1.f), tenth(0.1f);
    const Engine::Quaternion upperStart = tenth.upper->transform().rotation();
    const Engine::Quaternion foreStart = tenth.fore->transform().rotation();
    full.w.Step(1);
    tenth.w.Step(1);
    const Engine::Quaternion upperSolved = full.upper->transform().rotation();
    // Guards the comparison below: if the solve hardly turned the arm, the start pose itself would
    // pass as a tenth of the way.
    EXPECT_GT(Math::Angle(upperSolved, upperStart), 5.f);
    EXPECT_LT(Math::Angle(tenth.upper->transform().rotation(), Math::Slerp(upperStart, upperSolved, 0.1f)), 0.05f);
    EXPECT_LT(Math::Angle(tenth.fore->transform().rotation(),
                          Math::Slerp(foreStart, full.fore->transform().rotation(), 0.1f)),
              0.05f);
    EXPECT_EQ(tenth.body->transform().rotation(), Math::Identity()) << "the root gets its turn back";
    EXPECT_LT(Math::Distance(full.Hand(), full.target->transform().position()), 0.12f);
}

class StateSound : public AudioTest::AudioWorld {};

TEST_F(StateSound, EnteringTheStatePlaysItsKindWhereTheAnimatedObjectStands) {
    auto clip = Clip("whoosh", 0.3f);
    Engine::SceneObject* o = w.Create("PointSounds");
    // Inactive while the template and the clip table are filled in, so the manager becomes active
    // with its sounds already in place.
    o->SetActive(false);
    auto* sounds = o->AddComponent<Game::PointSoundManager>();
    sounds->pointSound = PlayerTemplate("test/PointSound");
    sounds->AudioClips = {{"Rope", nullptr, clip, 1.f, Game::TypeOfSound::RopeShoot}};
    o->SetActive(true);
    // Comes before Create, which looks the behaviour up by its type name.
    Game::RegisterPowerTypes();
    // The sound kind arrives as text and has to end up as the TypeOfSound value that the clip
    // table entry above carries.
    auto behaviour = Engine::StateBehaviourRegistry::Create(Game::PlaySoundTypeOnAnimation::TypeName,
                                                            {{"soundType", "RopeShoot"}});
    ASSERT_NE(behaviour, nullptr);
    Engine::SceneObject* hero = w.Create("Hero");
    // Away from the origin, so a sound played at the manager's own place, which was never moved,
    // would fail the position check.
    hero->transform().SetPosition({2, 0, 7});
    auto* animator = hero->AddComponent<Engine::Animator>();
    behaviour->OnStateEnter(*animator, Engine::AnimatorStateInfo{}, 0);
    const auto players = PlayersInUse();
    // Stops the test on an empty list, on which back() would be undefined.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players.back()->clip, clip);
    EXPECT_EQ(players.back()->transform().position(), Vector3(2, 0, 7));
}

} // namespace
