// Parameter writes, root motion, the aiming turn and the melee smash.
#include <gtest/gtest.h>

#include "tests/character/animation/HeroRig.h"

#include "character/interaction/TargetManager.h"
#include "tests/support/NotedBlast.h"

namespace {

using namespace AnimTest;
using Game::AnimState;
using Vantage::Testing::NotedBlast;

// While aiming, the Turn and Crouch parameters are not rewritten. They keep the values of the last
// step before the aim, and Strafe is raised.
TEST(AnimatorParameters, AimingKeepsTurnAndCrouchOfTheStepBefore) {
    HeroRig r;
    r.Settle();
    Input in = Moving(Vector3(1, 0, 0));
    in.crouch = true;
    r.Run(in, 3);
    const float turn = r.animator->GetFloat("Turn");
    // Turn must be above 0 here, otherwise the later comparison would also hold for a value that
    // had been reset.
    ASSERT_GT(turn, 0.f);
    ASSERT_TRUE(r.animator->GetBool("Crouch"));
    // Crouch is released in the same step that aiming starts, so a parameter that still reads true
    // was held and not written again.
    in.crouch = false;
    in.AttackState.Aim = true;
    r.Run(in, 3);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::MoveAim);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Turn"), turn);
    EXPECT_TRUE(r.animator->GetBool("Crouch"));
    EXPECT_TRUE(r.animator->GetBool("Strafe"));
}

TEST(AnimatorParameters, CarryTheStep) {
    HeroRig r;
    r.Settle();
    Input in = Moving(Vector3(0, 0, 1), true);
    in.AttackState.RangedAttackState = Game::RangedAttackState::Shoot;
    in.AttackState.RangedWeaponType = Game::Weapons::RangedWeaponType::Revolver;
    r.Run(in, 2);
    EXPECT_TRUE(r.animator->GetBool("Sprint"));
    EXPECT_TRUE(r.animator->GetBool("IsMoving"));
    EXPECT_TRUE(r.animator->GetBool("OnGround"));
    EXPECT_TRUE(r.animator->GetBool("RangedWeaponShoot"));
    EXPECT_FALSE(r.animator->GetBool("RangedWeaponRecharge"));
    EXPECT_EQ(r.animator->GetInt("RangedWeaponType"),
              static_cast<int>(Game::Weapons::RangedWeaponType::Revolver));
    r.player->IsTransformer = true; // the hero's own step keeps the drowning flag: set it just before
    for (bool drowning : {true, false}) {
        r.player->IsDrowning = drowning;
        // Called directly, without a world step, so that nothing changes the flag between setting
        // it and reading the result.
        r.anim->UpdateAnimator();
        EXPECT_FLOAT_EQ(r.animator->GetFloat("GroundedSpeedMultiplier"), drowning ? 0.5f : 1.f);
    }
    EXPECT_GT(r.animator->GetFloat("Forward"), 0.f);
    // After so few steps the damped value is still on its way to the full input of 1.
    EXPECT_LT(r.animator->GetFloat("Forward"), 1.f) << "damped";

    r.body->transform().SetPosition(Vector3(0, 300, 0));
    r.rb->SetVelocity(Vector3(0, -4, 0));
    // The surface check has to run again after the body is lifted, or Move would still work with
    // the ground found at the old height.
    r.sensor->CheckSurface();
    r.anim->Move(r.Idle());
    EXPECT_FALSE(r.animator->GetBool("OnGround"));
    // In the air, Jump carries the vertical velocity, negative while falling.
    EXPECT_NEAR(r.animator->GetFloat("Jump"), -4.f, 1e-3f);
    EXPECT_FALSE(r.animator->GetBool("IsMoving"));
}

// Triggers stay set until a transition uses them. With both requests in one step only Die may
// remain, since a waiting Reset would fire later and end the death.
TEST(AnimatorParameters, DieWinsOverReset) {
    HeroRig r;
    r.Settle();
    Input in = r.Idle();
    in.die = true;
    in.reset = true;
    r.Run(in, 1);
    r.Run(r.Idle(), 90);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Death);
    EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("Death"))
        << "a left-over reset would have taken the body back up";
    in = r.Idle();
    // Sent alone, the same request does bring the body back to Grounded, so the first one was
    // dropped because of Die.
    in.reset = true;
    r.Run(in, 1);
    r.Run(r.Idle(), 120);
    EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("Grounded"));
}

TEST(AnimatorParameters, SpeedMultiplierAppliesOnlyWhileMovingOnTheGround) {
    struct Case {
        bool onGround, moving;
        float expected;
    } cases[] = {{true, true, 1.5f}, {false, true, 1.f}, {true, false, 0.7f}};
    for (const Case& c : cases) {
        HeroRig r;
        r.Settle();
        // 0.7 is neither 1 nor the multiplier, so it shows whether the speed was written at all.
        r.animator->speed = 0.7f;
        r.anim->animSpeedMultiplier = 1.5f;
        // Ground state and input are set by hand and only UpdateAnimator runs, because a full step
        // would work them out anew.
        r.anim->AnimOnGround = c.onGround;
        r.anim->input = c.moving ? Moving(Vector3(0, 0, 1)) : r.Idle();
        r.anim->UpdateAnimator();
        EXPECT_FLOAT_EQ(r.animator->speed, c.expected) << c.onGround << " " << c.moving;
    }
}

TEST(AnimatorParameters, SmashUnlessSomethingRobotLikeIsInFront) {
    struct Case {
        bool prefab, robot;
        // A smash needs the prefab and no robot in front. With either condition missing the same
        // attack input becomes an ordinary melee.
        bool doMelee, doSmash;
    } cases[] = {{true, false, false, true}, {true, true, true, false}, {false, false, true, false}};
    for (const Case& c : cases) {
        HeroRig r;
        auto* targets = r.w.Create("Targets")->AddComponent<Game::TargetManager>();
        // The mask has one bit per layer, so 1 << 9 selects the layer the robot is put on below.
        targets->ShootingLayerMask = 1u << 9;
        if (c.prefab) r.anim->SmashPrefab = r.w.Create("SmashTemplate");
        Engine::SceneObject* robot = r.w.Create("Robot");
        robot->SetLayer(9);
        // The box stands in front in each case and only its tag differs, so the tag decides and
        // not the mere hit.
        robot->SetTag(c.robot ? "Robot" : "Untagged");
        // With a depth of 1 around z = 2, the near face is 1.5 ahead of the origin. The height of
        // 4 around y = 1 spans -1 to 3.
        robot->transform().SetPosition(Vector3(0, 1, 2));
        robot->AddComponent<Engine::BoxCollider>()->size = Vector3(1, 4, 1);
        r.Settle();
        Input in = r.Idle();
        in.AttackState.MeleeAttackState = Game::MeleeAttackState::PunchRight1;
        in.AttackState.MeleeWeaponType = Game::Weapons::MeleeWeaponType::Knife;
        r.Run(in, 1);
        EXPECT_EQ(r.animator->GetBool("DoMelee"), c.doMelee) << c.prefab << c.robot;
        EXPECT_EQ(r.animator->GetBool("DoSmash"), c.doSmash) << c.prefab << c.robot;
        // Looking by IK is switched off for a smash and stays on for a melee.
        EXPECT_EQ(r.anim->useIKLook, !c.doSmash);
        EXPECT_TRUE(targets->HideCrosshair);
        if (c.doMelee) {
            // PunchRight1 reaches the animator as the number 3.
            EXPECT_EQ(r.animator->GetInt("Melee"), 3);
            EXPECT_EQ(r.animator->GetInt("MeleeWeaponType"),
                      static_cast<int>(Game::Weapons::MeleeWeaponType::Knife));
        }
        r.Run(r.Idle(), 1);
        EXPECT_FALSE(r.animator->GetBool("DoMelee")) << "lowered once the attack is over";
        // DoMelee drops in the first idle step, but the crosshair is only checked after the
        // second.
        r.Run(r.Idle(), 1);
        EXPECT_FALSE(targets->HideCrosshair);
        robot->SetActive(false);
    }
}

TEST(Smash, SetsOffAPooledExplosionInFrontThatSparesTheBody) {
    HeroRig r;
    // The template carries a NotedBlast, which records where and how often it was set off, in
    // place of a real explosion.
    Engine::SceneObject* prefab =
        r.w.templates().Add("test/Smash", [](Engine::SceneObject& root) { root.AddComponent<NotedBlast>(); });
    r.anim->SmashPrefab = prefab;
    r.Settle();
    r.anim->Smash();
    NotedBlast* blast = nullptr;
    // Several instances may exist, the template among them, so the one that was set off is picked
    // by its count.
    for (NotedBlast* e : r.w.scene().FindObjectsOfType<NotedBlast>(true))
        if (e->fired > 0) blast = e;
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->fired, 1);
    const Vector3 body = r.body->transform().position();
    // The hero faces +z, so one unit ahead is the body's position plus (0, 0, 1).
    EXPECT_NEAR(Engine::Math::Distance(blast->at, body + Vector3(0, 0, 1)), 0.f, 1e-4f);
    EXPECT_EQ(blast->Initiator.get(), r.player);
    // The player is noted as the initiator, while the ignore list holds the body, so the two
    // references must not be swapped.
    ASSERT_EQ(blast->IgnoreObjects.size(), 1u);
    EXPECT_EQ(blast->IgnoreObjects[0].get(), r.body);
}

// Full input gives 4 units per second walking and 7 sprinting. An input of 0.375 gives 0.375 * 4 =
// 1.5, and a move multiplier of 1.5 gives 4 * 1.5 = 6.
TEST(RootMotion, GroundSpeedsComeFromTheClips) {
    struct Case {
        float input;
        bool sprint;
        float moveMult, expected;
    } cases[] = {
        {0.375f, false, 1.f, 1.5f}, {1.f, false, 1.f, 4.f}, {1.f, true, 1.f, 7.f}, {1.f, false, 1.5f, 6.f}};
    for (const Case& c : cases) {
        HeroRig r;
        r.Settle();
        r.anim->moveSpeedMultiplier = c.moveMult;
        // The animator input is damped, so 90 steps let the speed build up before it is read.
        r.Run(Moving(Vector3(0, 0, c.input), c.sprint), 90);
        EXPECT_NEAR(r.rb->velocity().z, c.expected, 0.3f) << c.input << " sprint " << c.sprint;
        EXPECT_NEAR(r.rb->velocity().y, 0.f, 0.05f);
    }
}

TEST(RootMotion, AimingTurnsToALookPointBehindAtOnceUnlessSmooth) {
    struct Case {
        bool smooth;
        // The smooth turn covers a fifth of the half circle in one call: 180 / 5 = 36 degrees.
        float expectedYaw;
        Game::RangedAttackState ranged;
        bool aiming;
    } cases[] = {{false, 180.f, Game::RangedAttackState::Idle, true},
                 {true, 36.f, Game::RangedAttackState::Recharge, false}};
    for (const Case& c : cases) {
        HeroRig r;
        r.Settle();
        r.anim->animState = AnimState::MoveAim;
        r.anim->input = r.Idle();
        r.anim->input.smoothAimRotation = c.smooth;
        r.anim->input.AttackState.RangedAttackState = c.ranged;
        // A point exactly behind could be reached by turning either way. The tiny offset towards
        // +x settles it, so the smooth case reads 36 and not the same angle the other way round.
        r.anim->lookPos = r.body->transform().position() - Vector3(0, 0, 10) + Vector3(0.0001f, 0, 0);
        r.anim->OnAnimatorMove();
        EXPECT_NEAR(r.body->transform().eulerAngles().y, c.expectedYaw, 0.1f) << c.smooth;
        // The state is MoveAim in both cases, yet a recharging weapon does not count as aiming.
        EXPECT_EQ(r.anim->IsAming(), c.aiming);
    }
}

} // namespace
