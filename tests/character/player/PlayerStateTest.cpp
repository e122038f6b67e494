// Movement state selection, the flight toggle, the walk factor, the camera configuration of each state
// and the control sub-panels.
#include <cmath>

#include "engine/animation/Animator.h"
#include "tests/character/player/HeroFixture.h"

namespace PlayerTest {

using Game::InputType;

class PlayerStateTest : public ::testing::Test {
protected:
    HeroRig rig;

    // Flight takes off only once the toggle's timeout since the start has passed.
    void TakeOff() {
        // Flight needs the ability switched on, and the 0.4 s wait outlasts the toggle's 0.3 s
        // timeout. The step with Fly held leaves the toggle pending and the state unchanged; the
        // step after the release clears it, and state becomes Fly.
        rig.anim->UseSuperFly = true;
        rig.Wait(0.4f);
        rig.Hold({InputType::Fly});
        rig.StepOnce();
        rig.Release();
        rig.StepOnce();
    }
};

struct WalkCase {
    bool walkByDefault;
    bool walkPressed;
    float speed;
};

// The two settings cancel out: when walking is the default, the walk input means full speed. With
// the stick pushed fully forward the length of move is the walk factor itself, 1 or 0.5.
TEST_F(PlayerStateTest, WalkInputAndWalkByDefaultHalveTheSpeedWhenExactlyOneIsSet) {
    const WalkCase cases[] = {{false, false, 1.f}, {false, true, 0.5f}, {true, true, 1.f}, {true, false, 0.5f}};
    rig.stick = Engine::Vector2(0.f, 1.f);
    for (const WalkCase& c : cases) {
        rig.hero->WalkByDefault = c.walkByDefault;
        if (c.walkPressed)
            rig.Hold({InputType::Walk});
        else
            rig.Release();
        rig.StepOnce();
        EXPECT_NEAR(Engine::Math::Magnitude(rig.hero->move), c.speed, 1e-4f)
            << "walk by default " << c.walkByDefault << ", walk " << c.walkPressed;
    }
}

TEST_F(PlayerStateTest, OnFootTheStickMovesAlongTheGroundInFlightAlongTheCamera) {
    const float s = std::sqrt(0.5f);
    // The camera looks 45 degrees down. On foot its forward (0, -0.707, 0.707) is flattened and
    // brought back to length 1, giving z = 1 and not 0.707; in flight it is used as it is, so
    // looking down also flies down.
    rig.hero->cam->transform().SetRotation(Engine::Math::LookRotation(Vector3(0, -s, s)));
    rig.stick = Engine::Vector2(0.f, 1.f);
    rig.StepOnce();
    EXPECT_NEAR(rig.hero->move.y, 0.f, 1e-4f);
    EXPECT_NEAR(rig.hero->move.z, 1.f, 1e-4f);

    rig.hero->defMoveState = MoveState::Fly;
    rig.StepOnce();
    EXPECT_NEAR(rig.hero->move.y, -s, 1e-4f);
    EXPECT_NEAR(rig.hero->move.z, s, 1e-4f);
}

TEST_F(PlayerStateTest, AStickBeyondFullLengthMovesAtFullSpeedOnly) {
    // A diagonal of (1, 1) is about 1.41 long and is cut back to 1.
    rig.stick = Engine::Vector2(1.f, 1.f);
    rig.StepOnce();
    EXPECT_NEAR(Engine::Math::Magnitude(rig.hero->move), 1.f, 1e-4f);
}

TEST_F(PlayerStateTest, SprintDependsOnGroundAndFlight) {
    rig.Hold({InputType::Sprint});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::Sprint);

    rig.anim->AnimOnGround = false;
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::Default) << "no sprint in the air";

    rig.hero->defMoveState = MoveState::Fly;
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::FlySprint);
}

TEST_F(PlayerStateTest, SprintShakeLoopsWhileSprintingAndStopsOnLeaving) {
    rig.Hold({InputType::Sprint});
    rig.StepOnce();
    EXPECT_EQ(rig.LastConfig(), "Sprint");
    auto* shake = rig.effects->GetComponent<Game::SprintShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->Playing);
    EXPECT_TRUE(shake->Loop);

    // Hold replaces the inputs held before, so pressing Crouch also lets go of Sprint. The shake
    // loops, so it would go on if leaving the state didn't stop it.
    rig.Hold({InputType::Crouch});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::Crouch);
    EXPECT_EQ(rig.LastConfig(), "Crouch");
    EXPECT_FALSE(shake->Playing);
}

TEST_F(PlayerStateTest, AimingWithoutFiringIsMeleeAimAndFiringIsAim) {
    rig.weapons->archetype = Game::Weapons::WeaponArchetype::Ranged;
    rig.Hold({InputType::Aim});
    rig.StepOnce();
    // The state is Aim in both halves, so it can't tell them apart; the camera configuration does:
    // MeleeAim for the aim input alone, Aim once the weapon is in its Shoot state.
    EXPECT_EQ(rig.hero->state, MoveState::Aim);
    EXPECT_EQ(rig.LastConfig(), "MeleeAim");

    rig.Release();
    rig.StepOnce();
    EXPECT_EQ(rig.LastConfig(), "Default");

    rig.weapons->rangedState = Game::RangedAttackState::Shoot;
    rig.Hold({InputType::Fire});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::Aim);
    EXPECT_EQ(rig.LastConfig(), "Aim");
}

TEST_F(PlayerStateTest, AimingInFlightIsFlyAim) {
    rig.weapons->archetype = Game::Weapons::WeaponArchetype::Ranged;
    rig.hero->defMoveState = MoveState::Fly;
    rig.anim->AnimOnGround = false;
    rig.Hold({InputType::Aim});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::FlyAim);
}

TEST_F(PlayerStateTest, FlyPressedTwiceWithinTheTimeoutTogglesOnce) {
    TakeOff();
    EXPECT_EQ(rig.hero->defMoveState, MoveState::Fly);
    EXPECT_EQ(rig.hero->state, MoveState::Fly);

    // TakeOff has just toggled, so this press falls inside the timeout and must be ignored. The
    // press after the release and 0.4 s more lies outside it and ends the flight.
    rig.Hold({InputType::Fly});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->defMoveState, MoveState::Fly) << "second press inside 0.3 s";

    rig.Release();
    rig.Wait(0.4f);
    rig.Hold({InputType::Fly});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->defMoveState, MoveState::Default) << "a press after the timeout lands";
}

TEST_F(PlayerStateTest, WhileTheToggleIsPendingSprintAimAndCrouchWait) {
    rig.anim->UseSuperFly = true;
    rig.Wait(0.4f);
    rig.Hold({InputType::Fly});
    rig.StepOnce();
    EXPECT_TRUE(rig.hero->needToSwitchDefMoveState);
    EXPECT_EQ(rig.hero->state, MoveState::Default) << "the toggle step keeps the state";

    // Crouch waits one step: this step finds Fly no longer held, clears the latch and takes the
    // state Fly; the next one, with Crouch still held, reaches Crouch.
    rig.Hold({InputType::Crouch});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::Fly) << "fly released: the pending latch clears first";
    EXPECT_FALSE(rig.hero->needToSwitchDefMoveState);

    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::Crouch);
}

TEST_F(PlayerStateTest, NoFlightToggleWithoutTheFlyAbility) {
    // Waiting out the timeout leaves the missing ability as the reason why nothing toggles.
    rig.Wait(0.4f);
    rig.Hold({InputType::Fly});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->defMoveState, MoveState::Default);
}

TEST_F(PlayerStateTest, ControlSubPanelsFollowFlightAndDefault) {
    TakeOff();
    EXPECT_EQ(rig.SubPanel(), Game::Player::FlightSubPanel);
    EXPECT_EQ(rig.LastConfig(), "SuperFly");

    rig.Hold({InputType::Sprint});
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::FlySprint);
    EXPECT_EQ(rig.LastConfig(), "SuperFlySprint");
    EXPECT_EQ(rig.SubPanel(), Game::Player::FlightSubPanel) << "fly to fly sprint keeps the panel";

    rig.Release();
    rig.hero->ResetMoveState();
    rig.StepOnce();
    EXPECT_EQ(rig.hero->state, MoveState::Default);
    EXPECT_EQ(rig.SubPanel(), Game::Player::OnFootSubPanel);
}

TEST_F(PlayerStateTest, FlightNearWallsSwitchesToItsConfigurationAndBack) {
    TakeOff();
    rig.anim->flyNearWalls = true;
    rig.StepOnce();
    EXPECT_EQ(rig.LastConfig(), "SuperFlyNearWalls");
    // configs grows with the requests made to the camera, so an equal size after another step
    // shows that an unchanged wall flag isn't sent again.
    const size_t asked = rig.walkMode->configs.size();
    rig.StepOnce();
    EXPECT_EQ(rig.walkMode->configs.size(), asked) << "asked once per change";

    rig.anim->flyNearWalls = false;
    rig.StepOnce();
    EXPECT_EQ(rig.LastConfig(), "SuperFly");
}

struct LookCase {
    Vector3 camera;
    Vector3 expected;
};

// The hero faces +z. A camera direction with negative z has that part mirrored forward while x and
// y stay, so (0.707, 0, -0.707) becomes (0.707, 0, 0.707); directions to the front or exactly
// sideways pass unchanged.
TEST_F(PlayerStateTest, LookVectorNeverPointsBehindTheHero) {
    const float s = std::sqrt(0.5f);
    const LookCase cases[] = {
        {{0, 0, -1}, {0, 0, 1}},
        {{s, 0, -s}, {s, 0, s}},
        {{0, -0.6f, 0.8f}, {0, -0.6f, 0.8f}},
        {{1, 0, 0}, {1, 0, 0}},
    };
    Engine::Transform& camera = rig.hero->cam->transform();
    for (const LookCase& c : cases) {
        camera.SetRotation(Engine::Math::LookRotation(c.camera));
        const Vector3 look = rig.hero->LookVector();
        EXPECT_NEAR(look.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(look.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(look.z, c.expected.z, 1e-4f);
    }
    // The camera still holds the last case, (1, 0, 0), so the look point is expected on the x
    // axis. Reordering the cases would break this check.
    rig.StepOnce();
    EXPECT_NEAR(rig.hero->lookPos.x, 100.f, 1e-2f) << "the look point lies 100 m along it";
}

TEST_F(PlayerStateTest, SetUpAgainKeepsOneJumpCharge) {
    rig.hero->Initialization(true);
    rig.hero->Initialization(true);
    const float before = rig.Stamina();
    // The rig has set the hero up once and the test twice more. A jump handler added at each
    // set-up would take StaminaPerJump three times here.
    rig.anim->JumpEvent();
    EXPECT_FLOAT_EQ(before - rig.Stamina(), rig.hero->StaminaPerJump);
    EXPECT_FLOAT_EQ(rig.hero->StaminaRefillDelay, Game::Player::StaminaRefillDelayTimeout);
}

TEST_F(PlayerStateTest, SetUpTakesItsStatsAndRecordsTheHero) {
    EXPECT_FLOAT_EQ(rig.hero->Health.Max, 200.f);
    EXPECT_FLOAT_EQ(rig.hero->stats.stamina.Max, 100.f);
    // 100 points in 60 seconds, about 1.67 per second: an empty bar fills in a minute.
    EXPECT_FLOAT_EQ(rig.hero->stats.stamina.RegenPerSecond, 100.f / 60.f);
    EXPECT_FLOAT_EQ(rig.hero->StaminaPerFlySprint, 0.8f);
    EXPECT_EQ(rig.registry.heroes, 1);
    EXPECT_EQ(rig.hero->state, MoveState::Default);
}

TEST_F(PlayerStateTest, SetUpWithoutANavigationAgentLogsAndGoesOn) {
    rig.hero->Initialization(true);
    EXPECT_TRUE(rig.w.log.Contains("Can't find agent", Engine::LogLevel::Error));
    EXPECT_EQ(rig.hero->cam.get(), &rig.cameras->RigCamera->gameObject());
}

} // namespace PlayerTest

namespace PlayerTest {

// With an animator the controller's Move runs and keeps the record it was handed.
TEST_F(PlayerStateTest, WalkingToAVehicleOrSwimmingHandsOverNothingToDo) {
    rig.anim->MainAnimator = rig.hero->gameObject().AddComponent<Engine::Animator>();
    // A punch in progress, so that None in the record shows that the attack was held back and not
    // that there was none.
    rig.weapons->meleeState = Game::MeleeAttackState::PunchLeft1;
    rig.hero->MoveToCar = true;
    // Sprint stays off: here it also runs forward, and a stick moved on the way cancels the walk.
    rig.Hold({Game::InputType::Jump, Game::InputType::Fire});
    rig.StepOnce();
    // Stops here if the walk was cancelled, since the record would then be that of a hero on foot
    // and the checks below would mean nothing.
    ASSERT_TRUE(rig.hero->MoveToCar);
    const Game::AnimationController::Input& record = rig.anim->input;
    EXPECT_FALSE(record.jump);
    EXPECT_FALSE(record.sprint);
    EXPECT_FALSE(record.AttackState.CanAttack);
    EXPECT_EQ(record.AttackState.MeleeAttackState, Game::MeleeAttackState::None);
    EXPECT_FALSE(record.AttackState.Aim);

    rig.hero->MoveToCar = false;
    rig.Release();
    rig.Hold({Game::InputType::Jump});
    rig.StepOnce();
    EXPECT_TRUE(rig.anim->input.jump) << "on foot the jump goes through";
}

} // namespace PlayerTest
