// Ground rules, jumping, friction, the air, gliding, sliding, swimming and landing.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "tests/character/animation/HeroRig.h"

namespace {

using namespace AnimTest;
using Game::AnimState;

// Lifts the body far from any ground and gives it a velocity.
void Airborne(HeroRig& r, float height, const Vector3& v) {
    // The hero is placed at x and z zero and keeps his rotation, so tests can read his velocity
    // against his known facing.
    r.body->transform().SetPosition(Vector3(0, height, 0));
    r.rb->SetVelocity(v);
    // The flag is lowered by hand because a settled hero still carries it from his last step on
    // the slab.
    r.anim->AnimOnGround = false;
    // Callers run Move straight after this, with no physics step in between, so the sensor has to
    // look again here or it would still report the ground from the old place.
    r.sensor->CheckSurface();
}

// A body already on the ground stays on it even at 8 up, while an airborne one lands at 5 but not
// at 8. The limit for landing therefore lies between those two speeds and counts only for a body
// that was in the air.
TEST(GroundCheck, ABodyRisingFastDoesNotLand) {
    struct Case {
        float rise;
        bool wasOnGround, expected;
    } cases[] = {{8.f, false, false}, {8.f, true, true}, {5.f, false, true}};
    for (const Case& c : cases) {
        HeroRig r;
        r.Settle();
        // The sensor must see the slab in every case, otherwise a refused landing could come from
        // missing ground and not from the upward speed.
        ASSERT_TRUE(r.sensor->AboveGround());
        r.anim->AnimOnGround = c.wasOnGround;
        r.rb->SetVelocity(Vector3(0, c.rise, 0));
        // Move is called directly and not through a physics step, so it sees exactly the velocity
        // set above, before gravity or contact can change it.
        r.anim->Move(r.Idle());
        EXPECT_EQ(r.anim->AnimOnGround, c.expected) << "rise " << c.rise << " was " << c.wasOnGround;
    }
}

// Settle ends with idle input, which leaves the high friction material on the capsule. A single
// step with movement input is enough to swap in the zero friction one, so friction follows the
// input and not the speed reached.
TEST(GroundCheck, StandingSticksWithGravityOffAndFrictionByInput) {
    HeroRig r;
    r.Settle();
    EXPECT_TRUE(r.anim->AnimOnGround);
    // Gravity is off while he stands, so his height near zero has to be held by the controller's
    // own sticking to the ground.
    EXPECT_FALSE(r.rb->useGravity);
    EXPECT_NEAR(r.body->transform().position().y, 0.f, 0.05f);
    EXPECT_FLOAT_EQ(r.capsule->material.dynamicFriction,
                    r.anim->advancedSettings.highFrictionMaterial.dynamicFriction);
    r.Run(Moving(Vector3(0, 0, 0.5f)), 1);
    EXPECT_FLOAT_EQ(r.capsule->material.dynamicFriction,
                    r.anim->advancedSettings.zeroFrictionMaterial.dynamicFriction);
    EXPECT_TRUE(r.rb->constraints & Engine::kFreezeRotationX);
    EXPECT_TRUE(r.rb->constraints & Engine::kFreezeRotationZ);
}

// The two cases bracket the repeat delay: 0.2 s after the last air time is too early and 0.3 s is
// enough. A refused jump leaves the state at Move and raises no event.
TEST(Jump, WaitsForTheRepeatDelayAndStartsFromGrounded) {
    struct Case {
        float sinceAir;
        bool jumps;
    } cases[] = {{0.2f, false}, {0.3f, true}};
    for (const Case& c : cases) {
        HeroRig r;
        r.Settle();
        // The jump is expected from the Grounded animator state, so this is checked first to keep
        // an unfinished transition from being mistaken for the delay.
        ASSERT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("Grounded"));
        int jumps = 0;
        r.anim->JumpEvent.Add([&] { ++jumps; });
        // Backdating the last air time sets the elapsed time exactly, without stepping the world
        // and changing the ground state on the way.
        r.anim->lastAirTime = r.Now() - c.sinceAir;
        Input in = Moving(Vector3(1, 0, 0));
        in.jump = true;
        r.anim->Move(in);
        EXPECT_EQ(jumps, c.jumps ? 1 : 0) << c.sinceAir;
        EXPECT_EQ(r.anim->CurAnimState(), c.jumps ? AnimState::Jump : AnimState::Move) << c.sinceAir;
        if (c.jumps) {
            EXPECT_FALSE(r.anim->AnimOnGround);
            // The upward speed is set by the jump itself. Sideways, full input without sprint
            // counts 0.8, and 0.8 * 6 gives 4.8.
            EXPECT_NEAR(r.rb->velocity().y, 12.f, 1e-4f);
            EXPECT_NEAR(r.rb->velocity().x, 0.8f * 6.f, 1e-4f) << "not sprinting: 0.8 of the input";
        }
    }
}

// Each refusal is tested with the other conditions met, so that only one thing can be blocking the
// jump: first the ceiling, then the state.
TEST(Jump, NothingUnderALowCeilingOrWhileCrouchingOrAiming) {
    HeroRig r;
    Engine::SceneObject* ceiling = r.w.Create("Ceiling");
    ceiling->transform().SetPosition(Vector3(0, 2.25f, 0)); // bottom 0.2 m above the capsule's top
    ceiling->AddComponent<Engine::BoxCollider>()->size = Vector3(2, 0.5f, 2);
    r.Settle();
    EXPECT_TRUE(r.anim->HaveCeilingAboveHead());
    Input in = r.Idle();
    in.jump = true;
    r.anim->Move(in);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Move);

    // The slab is 0.5 thick, so its underside is now at 3.25, which is 1.45 above the capsule's
    // top and out of the probe's reach.
    ceiling->transform().SetPosition(Vector3(0, 3.5f, 0));
    r.Settle();
    EXPECT_FALSE(r.anim->HaveCeilingAboveHead());
    // One second is well past the repeat delay, so CanJump below depends on the state alone.
    r.anim->lastAirTime = r.Now() - 1.f;
    // The comma expression writes the state before CanJump reads it. The three states are set
    // directly, without running the state machine that would otherwise choose them.
    for (AnimState s : {AnimState::MoveAim, AnimState::Crouch, AnimState::Death})
        EXPECT_FALSE((r.anim->animState = s, r.anim->CanJump())) << static_cast<int>(s);
    // Going back to Move with nothing else changed shows that the states above were what refused
    // the jump.
    r.anim->animState = AnimState::Move;
    EXPECT_TRUE(r.anim->CanJump());
}

// The ray is recorded by the jump check inside Move, and only with DebugLog on. The colour gives
// the result of the probe: red when it hits the ceiling, green when the way up is free.
TEST(Jump, WithDebugLogTheCeilingRayIsDrawnRedUnderACeilingAndGreenWithout) {
    HeroRig r;
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(r.w.scene());
    debug.alwaysOn = true;
    Engine::SceneObject* ceiling = r.w.Create("Ceiling");
    ceiling->transform().SetPosition(Vector3(0, 2.25f, 0));
    ceiling->AddComponent<Engine::BoxCollider>()->size = Vector3(2, 0.5f, 2);
    r.Settle();
    r.anim->HaveCeilingAboveHead();
    EXPECT_TRUE(debug.shapes().empty()) << "only with DebugLog";

    r.anim->DebugLog = true;
    for (bool under : {true, false}) {
        ceiling->transform().SetPosition(Vector3(0, under ? 2.25f : 3.5f, 0));
        r.Settle();
        r.w.Step(1);
        // The delay is put out of the way after the steps, because steps taken later could move
        // the last air time again.
        r.anim->lastAirTime = r.Now() - 1.f;
        Input in = r.Idle();
        in.jump = true;
        r.anim->Move(in);
        // Exactly one shape means the idle steps before left nothing in the list, and one
        // requested jump probes the ceiling once.
        ASSERT_EQ(debug.shapes().size(), 1u) << "under " << under;
        const Engine::DebugShape& ray = debug.shapes().front();
        EXPECT_EQ(ray.kind, Engine::DebugShapeKind::Ray);
        EXPECT_EQ(ray.color, under ? Engine::Color::Red() : Engine::Color::Green());
        // For a ray, b holds the direction scaled by its length and a holds the start, so the
        // probe points up by kCeilingProbeLength.
        EXPECT_NEAR(ray.b.y, Game::AnimationController::kCeilingProbeLength, 1e-5f);
        const Engine::Bounds capsule = r.anim->capsule->bounds();
        // The probe starts kCeilingProbeDrop below the top of the capsule and not at the top
        // itself, so the drop uses up part of its length before it leaves the body.
        EXPECT_NEAR(ray.a.y, capsule.max().y - Game::AnimationController::kCeilingProbeDrop, 1e-4f);
        r.w.Step(1);
        EXPECT_EQ(debug.CountInLastFrame(Engine::DebugShapeKind::Ray), 1) << "recorded for the frame";
    }
}

// A slow fall of 2 keeps the Jump state and a fall of 4 ends it, so the switch lies between them.
// The last case starts at 150 down and is cut to 110 within the same Move.
TEST(Air, FallTurnsJumpIntoMoveAndCapsTheSpeed) {
    struct Case {
        float vy;
        AnimState expected;
        float expectedVy;
    } cases[] = {
        {-2.f, AnimState::Jump, -2.f}, {-4.f, AnimState::Move, -4.f}, {-150.f, AnimState::Move, -110.f}};
    for (const Case& c : cases) {
        HeroRig r;
        // At 300 the slab is far out of the sensor's reach, so the airborne branch handles the
        // step.
        Airborne(r, 300.f, Vector3(0, c.vy, 0));
        r.anim->animState = AnimState::Jump;
        r.anim->Move(r.Idle());
        EXPECT_EQ(r.anim->CurAnimState(), c.expected) << c.vy;
        EXPECT_NEAR(r.rb->velocity().y, c.expectedVy, 1e-3f) << c.vy;
        EXPECT_TRUE(r.rb->useGravity);
    }
}

// In the air the velocity only leans toward the wanted 0.8 * 6 = 4.8 by a share of 2 * dt. From
// rest with dt at 0.02 that gives 4.8 * 0.04 = 0.192 in one step.
TEST(Air, ControlLeansTowardTheInputAndOnlyThePlayerDrifts) {
    for (bool withPlayer : {true, false}) {
        HeroRig r(withPlayer);
        Airborne(r, 300.f, Vector3(0, -1, 0));
        r.anim->Move(Moving(Vector3(1, 0, 0)));
        const float dt = Engine::Time::deltaTime();
        EXPECT_NEAR(r.rb->velocity().x, 0.8f * 6.f * dt * 2.f, 1e-4f);
        // The input has no z part, so the 0.1 is a drift added along the facing, and it needs a
        // Player on the body.
        EXPECT_NEAR(r.rb->velocity().z, withPlayer ? 0.1f : 0.f, 1e-4f) << "player " << withPlayer;
    }
}

// Starting a glide takes both height and speed: 12 down at 300 starts one, while 12 down at 3 or 8
// down at 300 does not. A glide already running goes on at 3, so the height rule applies only to
// the start.
TEST(Gliding, StartsHighAndFastAndKeepsGoingNearTheGround) {
    struct Case {
        float height, vy;
        bool wasGliding, expected;
    } cases[] = {{300.f, -12.f, false, true},
                 {3.f, -12.f, false, false},
                 {3.f, -12.f, true, true},
                 {300.f, -8.f, false, false}};
    for (const Case& c : cases) {
        HeroRig r;
        Airborne(r, c.height, Vector3(0, c.vy, 0));
        r.anim->SetIsGliding(c.wasGliding);
        r.anim->Move(r.Idle());
        EXPECT_EQ(r.anim->IsGliding(), c.expected) << c.height << " " << c.vy << " " << c.wasGliding;
        // Only a glide that begins in this step is checked for its camera flag and its forward
        // speed. The hero is not rotated, so his facing is world z.
        if (c.expected && !c.wasGliding) {
            EXPECT_TRUE(r.anim->flyCameraEnabled);
            EXPECT_NEAR(r.rb->velocity().z, 5.f, 1e-3f) << "glide speed along the facing";
            EXPECT_NEAR(r.rb->velocity().y, c.vy, 1e-3f) << "the fall itself is untouched";
        }
    }
}

// The flight camera arrives with the flight work; until a rig has one, a glide must still steer and fall.
TEST(Gliding, ARigWithoutAFlightCameraKeepsItsViewAndTheGlideGoesOn) {
    HeroRig r;
    // The inner Create runs first and makes the parent, so the manager sits under a rig root that
    // holds no flight mode.
    Engine::SceneObject* rigObject = r.w.Create("Manager", r.w.Create("Rig"));
    rigObject->AddComponent<Engine::Camera>();
    rigObject->AddComponent<Game::CameraManager>();
    Airborne(r, 300.f, Vector3(0, -12.f, 0));
    r.anim->Move(r.Idle());
    EXPECT_TRUE(r.anim->IsGliding());
    EXPECT_NEAR(r.rb->velocity().z, 5.f, 1e-3f);
    // The missing mode may leave a warning, but neither an exception nor an error, and the glide
    // must still have set its forward speed.
    EXPECT_EQ(r.w.log.Count(Engine::LogLevel::Exception), 0);
    for (const Engine::LogEntry& e : r.w.log.Entries())
        EXPECT_NE(e.level, Engine::LogLevel::Error) << e.message;
    EXPECT_TRUE(r.w.log.Contains("Camera Manager not contains moode for 'Fly' mode type.",
                                 Engine::LogLevel::Warning));
}

TEST(Gliding, LandingEndsIt) {
    HeroRig r;
    r.Settle();
    // The glide is switched on while he stands, so the first Move on the ground has to clear both
    // the glide and its camera flag.
    r.anim->SetGliding(true);
    r.anim->Move(r.Idle());
    EXPECT_FALSE(r.anim->IsGliding());
    EXPECT_FALSE(r.anim->flyCameraEnabled);
}

// The speed is scaled by 0.99 in the step that ends the slide as well: 20 becomes 19.8 and goes
// on, 15.1 becomes 14.949 and stops.
TEST(Sliding, LastsWhileFasterThanTheLimitAndKeepsItsVelocity) {
    struct Case {
        float speed;
        bool stays;
    } cases[] = {{20.f, true}, {15.1f, false}};
    for (const Case& c : cases) {
        HeroRig r;
        r.Settle();
        r.anim->StartSliding();
        r.rb->SetVelocity(Vector3(c.speed, 0, 0));
        // The controller's step is called by hand, so no contact or friction from the solver mixes
        // with the 0.99.
        r.anim->OnPhysicsStep();
        EXPECT_EQ(r.anim->sliding, c.stays) << c.speed;
        EXPECT_NEAR(r.rb->velocity().x, c.speed * 0.99f, 1e-4f);
    }
    HeroRig r;
    r.Settle();
    // The flag is set directly to test OnAnimatorMove alone. The small upward speed would show any
    // rewrite of the vertical part.
    r.anim->sliding = true;
    r.rb->SetVelocity(Vector3(20, 1, 0));
    r.anim->OnAnimatorMove();
    EXPECT_EQ(r.rb->velocity(), Vector3(20, 1, 0)) << "no root motion while sliding";
}

TEST(Swimming, GravityOffNoStickingAndRootMotionAlone) {
    HeroRig r;
    Airborne(r, 1.f, Vector3(1, 2, 3));
    // Swimming is read from the player, so this case needs a rig built with one.
    r.player->IsSwiming = true;
    r.anim->animState = AnimState::Jump;
    r.anim->Move(r.Idle());
    EXPECT_FALSE(r.rb->useGravity);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Move);
    EXPECT_EQ(r.rb->velocity(), Vector3(1, 2, 3)) << "neither velocity handler runs";
    EXPECT_TRUE(r.animator->GetBool("IsOnWater"));
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Jump"), 0.f) << "no jump value while swimming";
    // With the body's speed at 2 up, the root motion step replaces the vertical part by zero,
    // which Move had left alone.
    r.anim->OnAnimatorMove();
    EXPECT_FLOAT_EQ(r.rb->velocity().y, 0.f);
}

// The callback must receive the velocity of the fall as sampled before contact stops the body,
// turned into the body's own axes. With the hero turned 90 degrees, his world x speed arrives as
// local z.
TEST(Landing, CallsBackWithTheSampledLocalVelocityOnce) {
    HeroRig r;
    r.body->transform().SetRotation(Engine::Math::Euler(0, 90, 0)); // facing +x
    r.Settle();
    std::vector<Vector3> calls;
    r.anim->OnFallImpactCallback = [&](const Vector3& v) { calls.push_back(v); };
    Airborne(r, 2.f, Vector3(3, 0, 0));
    Input in;
    in.lookPos = Vector3(100, 1, 0);
    in.camMove = Vector3(1, 0, 0); // keeps the drift along the facing
    int steps = 0;
    // The cap of 200 steps ends the loop if he never lands, and the assertion after it then fails
    // instead of the test hanging.
    while (calls.empty() && steps++ < 200)
        r.Run(in, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_LT(calls[0].y, -3.f) << "sampled while falling";
    EXPECT_GT(calls[0].z, 1.f) << "in the body's axes: forward is world x";
    EXPECT_NEAR(calls[0].x, 0.f, 0.1f);
    // Further steps on the ground must not call back again for the same landing.
    r.Run(in, 5);
    EXPECT_EQ(calls.size(), 1u);
}

// At 90 degrees he does not turn and at 120 he does, so the threshold lies between. The expected
// amount is 0.002 per degree, 120 * 0.002 = 0.24, with the sign of the side.
TEST(Turning, StandingTurnsOnlyTowardPointsFarOffItsFacing) {
    struct Case {
        float degrees, expectedTurn;
    } cases[] = {{90.f, 0.f}, {120.f, 0.24f}, {-120.f, -0.24f}};
    for (const Case& c : cases) {
        HeroRig r;
        r.Settle();
        // Empty input keeps movement out of the result, so the turn amount comes only from the
        // look point.
        r.anim->input = Input{};
        const float rad = c.degrees * Engine::Math::Deg2Rad;
        // The angle is measured from the facing, world z, toward x, which is why the sine goes to
        // x and the cosine to z.
        r.anim->lookPos = Vector3(std::sin(rad), 0, std::cos(rad)) * 10.f;
        r.anim->ConvertMoveInput();
        r.anim->TurnTowardsCameraForward();
        EXPECT_NEAR(r.anim->turnAmount, c.expectedTurn, 1e-3f) << c.degrees;
    }
}

TEST(Capsule, CrouchShrinksItTowardItsFactor) {
    HeroRig r;
    r.Settle();
    Input in = r.Idle();
    in.crouch = true;
    r.Run(in, 1);
    // The height moves by 4 per second, so one step of 0.02 s takes off 0.08 and leaves 1.72.
    EXPECT_NEAR(r.capsule->height, 1.8f - 4.f * 0.02f, 1e-4f);
    // The way down to 1.8 * 0.6 = 1.08 is 0.72, nine steps at that rate, so 60 more also show that
    // it stops there.
    r.Run(in, 60);
    EXPECT_NEAR(r.capsule->height, 1.8f * 0.6f, 0.011f);
    // The centre stays at half the height, 0.54 here, which keeps the capsule's bottom at the
    // hero's feet while he shrinks.
    EXPECT_NEAR(r.capsule->center.y, 1.8f * 0.6f * 0.5f, 1e-3f);
}

} // namespace
