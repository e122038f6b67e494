// The smart NPC's locomotion driver and per-frame steering: turning to a look point behind, the ground
// state while rising, friction at rest, the held aim, the sidesteps and turning in place.
#include "npc/smart/SmartHumanoidAnimationController.h"
#include "npc/smart/SmartHumanoidController.h"
#include "tests/npc/NpcWorld.h"

namespace NpcTest {
namespace {

using Game::NPCControllerType;
using Input = Game::SmartHumanoidAnimationController::Input;

// A gang NPC at the origin under its smart controller. The world is the base class and so is
// complete before the constructor body uses it; the three pointers are borrowed from it and die
// with it.
struct SmartRig : NpcWorld {
    Game::HumanoidNPC* npc = nullptr;
    Game::SmartHumanoidController* smart = nullptr;
    Game::SmartHumanoidAnimationController* motion = nullptr;
    SmartRig() {
        npc = Npc("npc/GangPistol", Vector3(0.f));
        smart = dynamic_cast<Game::SmartHumanoidController*>(npc->ChangeController(NPCControllerType::Smart));
        motion = smart->AnimationController.get();
        // Lets the body and its controller run in physics before a test starts to measure.
        w.StepPhysics(2);
    }
    float Yaw() const { return npc->transform().eulerAngles().y; }
};

TEST(SmartMotion, AStandingNpcTurnsSmoothlyTowardsALookPointBehind) {
    SmartRig r;
    r.smart->SetEnabled(false); // the test feeds the driver itself
    Input input;
    // The point is slightly off to one side. Straight behind would be 180 degrees either way,
    // which leaves the direction of the turn open.
    input.LookPos = Vector3(0.3f, 1.4f, -10.f);
    const float before = r.Yaw();
    r.motion->Move(input);
    r.w.Step(1);
    // DeltaAngle takes the short way round, so a yaw going from 359 to 1 counts as 2 degrees and
    // not as 358.
    const float step = std::fabs(Engine::Math::DeltaAngle(before, r.Yaw()));
    EXPECT_GT(step, 1.f);
    EXPECT_LT(step, 20.f) << "one frame turns a little, never past the point";
    for (int i = 0; i < 60; ++i) {
        // The driver acts on the input of the frame, so it has to be fed again before each step.
        r.motion->Move(input);
        r.w.Step(1);
    }
    const Vector3 toLook = Engine::Math::Normalized(Vector3(0.3f, 0, -10.f) - r.npc->transform().position());
    // The turn need not end face to face: it is enough that the NPC, which began about 178 degrees
    // away, is now within 101 degrees of the point.
    EXPECT_GT(Engine::Math::Dot(r.npc->transform().forward(), toLook), std::cos(101.f * Engine::Math::Deg2Rad));
}

TEST(SmartMotion, RisingFastTheGroundStateIsNotLookedAtAgain) {
    SmartRig r;
    r.smart->SetEnabled(false);
    Input input;
    input.LookPos = Vector3(0, 1.4f, 10);
    r.motion->Move(input);
    ASSERT_TRUE(r.motion->OnGround());
    // At 5 m up there is no ground within reach, so a fresh look would answer false. A state that
    // stays true at 3 m/s shows that no look was taken.
    r.npc->transform().SetPosition(Vector3(0, 5, 0));
    r.npc->NPCRigidbody->SetVelocity(Vector3(0, 3, 0));
    r.motion->Move(input);
    EXPECT_TRUE(r.motion->OnGround()) << "at 3 m/s upwards the old state stays";
    // The position is unchanged and only the speed drops, so the limit for looking again lies
    // between 2 and 3 m/s.
    r.npc->NPCRigidbody->SetVelocity(Vector3(0, 2, 0));
    r.motion->Move(input);
    EXPECT_FALSE(r.motion->OnGround());
}

TEST(SmartMotion, StandingStillItGripsTheGroundAndStops) {
    SmartRig r;
    r.smart->SetEnabled(false);
    r.npc->NPCRigidbody->SetVelocity(Vector3(2, 0, 1));
    Input input;
    input.LookPos = Vector3(0, 1.4f, 10);
    // No physics step follows before the velocity is read: Move itself sets the sideways speed to
    // zero, and the high friction then keeps the body in place.
    r.motion->Move(input);
    ASSERT_NE(r.motion->MainCollider(), nullptr);
    EXPECT_FLOAT_EQ(r.motion->MainCollider()->material.staticFriction, r.motion->HighFrictionMaterial.staticFriction);
    EXPECT_FLOAT_EQ(r.npc->NPCRigidbody->velocity().x, 0.f);
    EXPECT_FLOAT_EQ(r.npc->NPCRigidbody->velocity().z, 0.f);
    // Any wish to move has to swap the material back, or the grip would hold the body against its
    // own motion.
    input.CamMove = Vector3(0, 0, 1);
    r.motion->Move(input);
    EXPECT_FLOAT_EQ(r.motion->MainCollider()->material.staticFriction, r.motion->ZeroFrictionMaterial.staticFriction);
}

TEST(SmartMotion, WhileAimingTheTurnStaysAndTheAmountsComeFromTheInput) {
    SmartRig r;
    r.smart->SetEnabled(false);
    Input input;
    input.CamMove = Vector3(1, 0, 0);
    input.LookPos = Vector3(10, 1.4f, 0);
    // A first move without aiming gives Turn a value that the aimed move has to leave alone.
    r.motion->Move(input);
    const float turn = r.npc->NPCAnimator->GetFloat("Turn");
    input.AttackState.Aim = true;
    input.InputMove = Vector3(0.4f, 0.7f, 0);
    // The direction is reversed so that a newly computed turn would differ from the stored one.
    input.CamMove = Vector3(-1, 0, 0);
    r.motion->Move(input);
    EXPECT_FLOAT_EQ(r.npc->NPCAnimator->GetFloat("Turn"), turn);
    // While aiming, the y of InputMove becomes the forward amount and its x the strafe amount,
    // whatever CamMove says.
    EXPECT_FLOAT_EQ(r.motion->ForwardAmount(), 0.7f);
    EXPECT_FLOAT_EQ(r.motion->StrafeAmount(), 0.4f);
    EXPECT_TRUE(r.npc->NPCAnimator->GetBool("Strafe"));
}

TEST(SmartMotion, BlockedAheadItSidestepsAwayFromTheBlockedSideForASecond) {
    struct Case {
        const char* name;
        bool left, right;
        float side; // along the NPC's right
    };
    // With only the front blocked either side would do, and the right is taken.
    for (const Case& c : {Case{"front and left", true, false, 1.f}, Case{"front and right", false, true, -1.f},
                          Case{"front only", false, false, 1.f}}) {
        SmartRig r;
        r.smart->frontBlocked = true;
        r.smart->leftBlocked = c.left;
        r.smart->rightBlocked = c.right;
        // The step runs diagonally, halfway between ahead and sideways. At unit length each part
        // is the root of one half, about 0.707, and the sign tells the side.
        const Vector3 step = r.smart->CalculateMoveVectorWithObstaclesAvoid(Vector3(0, 0, 1), true, 1.f);
        EXPECT_NEAR(Engine::Math::Dot(step, Vector3(1, 0, 0)), c.side * std::sqrt(0.5f), 1e-4f) << c.name;
        // With the flags cleared a new calculation would go straight on. The same vector comes
        // back because the sidestep is remembered for its time and not worked out from the sensors
        // at each call.
        r.smart->DropSensorStatus();
        const Vector3 kept = r.smart->CalculateMoveVectorWithObstaclesAvoid(Vector3(0, 0, 1), true, 1.f);
        EXPECT_EQ(kept, step) << c.name << ": the sidestep holds";
    }
}

// UpdateAttack writes into the state it is given. Each new state starts without aim, so a true
// value afterwards comes from the hold. It counts from the drop: 110 frames later is 1.83 s and
// still held, 125 frames later is 2.08 s and released.
TEST(SmartMotion, AnAimThatDropsIsHeldForTwoSeconds) {
    SmartRig r;
    r.smart->SetEnabled(false); // the test feeds the attack states itself
    Game::AttackState aiming;
    aiming.Aim = true;
    r.smart->UpdateAttack(aiming);
    r.w.Step(60);
    Game::AttackState dropped;
    r.smart->UpdateAttack(dropped);
    EXPECT_TRUE(dropped.Aim) << "held";
    r.w.Step(110);
    Game::AttackState later;
    r.smart->UpdateAttack(later);
    EXPECT_TRUE(later.Aim);
    r.w.Step(15);
    Game::AttackState after;
    r.smart->UpdateAttack(after);
    EXPECT_FALSE(after.Aim);
}

TEST(SmartMotion, WithoutAPathItTurnsTowardsTheEnemyInPlace) {
    SmartRig r;
    r.Hero(Vector3(8, 0, 0));
    r.smart->AddPersonalTarget(r.hero);
    r.smart->SlowUpdate();
    r.w.Step(1);
    EXPECT_FALSE(r.smart->MoveToDestination());
    // The speed is tiny but not zero: the move vector still points at the enemy, so the driver has
    // a direction to turn to while the body hardly moves.
    EXPECT_FLOAT_EQ(r.smart->MoveSpeed(), 0.01f);
    EXPECT_NEAR(Engine::Math::Magnitude(r.smart->LastInput().CamMove), 0.01f, 1e-4f);
    r.w.Step(60);
    // A dot product above 0.9 means facing the enemy to within about 26 degrees.
    EXPECT_GT(Engine::Math::Dot(r.npc->transform().forward(), Vector3(1, 0, 0)), 0.9f);
    EXPECT_LT(Engine::Math::Magnitude(r.npc->transform().position()), 0.3f) << "it turns rather than walks";
}

TEST(SmartMotion, TheAnimationsMotionReachesTheBodyAsItsVelocity) {
    SmartRig r;
    r.smart->SetEnabled(false);
    Input input;
    input.LookPos = Vector3(0, 1.4f, 20);
    input.CamMove = Vector3(0, 0, 1);
    for (int i = 0; i < 60; ++i) {
        r.motion->Move(input);
        r.w.Step(1);
    }
    ASSERT_TRUE(r.motion->OnGround());
    // The test never sets a velocity, so what is read here was produced by the run animation while
    // the driver was fed.
    const Vector3 v = r.npc->NPCRigidbody->velocity();
    EXPECT_GT(Engine::Math::Dot(v, r.npc->transform().forward()), 0.5f) << "the run's root motion, as m/s";
    EXPECT_GT(r.npc->transform().position().z, 0.5f);
}

TEST(SmartMotion, TheHeadTurnsToTheLookTarget) {
    // The head's sideways lean with the target far to the left and far to the right of the NPC.
    float across[2] = {0.f, 0.f};
    for (int side = 0; side < 2; ++side) {
        // Each side gets a fresh NPC, so the head's pose from the left cannot carry over to the
        // right. LookPos is the same for both; only LookTarget differs.
        SmartRig r;
        r.smart->SetEnabled(false);
        Engine::SceneObject* target = r.w.Create("LookHere");
        target->transform().SetPosition(Vector3(side == 0 ? -6.f : 6.f, 1.6f, 4.f));
        r.motion->LookTarget = target;
        Input input;
        input.LookPos = Vector3(0, 1.4f, 20);
        for (int i = 0; i < 10; ++i) {
            r.motion->Move(input);
            r.w.Step(1);
        }
        const Engine::Transform* head = r.npc->NPCAnimator->GetBoneTransform(Engine::HumanBone::Head);
        ASSERT_NE(head, nullptr);
        // Negative when the head leans to the NPC's left, positive to its right.
        across[side] = Engine::Math::Dot(head->forward(), r.npc->transform().right());
    }
    // The two sides are compared with each other and not with zero, so a lean that belongs to the
    // animation itself cancels out.
    EXPECT_LT(across[0], across[1] - 0.2f) << "left " << across[0] << ", right " << across[1];
}

} // namespace
} // namespace NpcTest
