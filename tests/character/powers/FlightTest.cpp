// Super flight: take-off and landing with the body's flight set-up, the fly buttons' cool-down, the
// immunities held for the flight, the speeds from the stats, flying near the ground, sliding along walls
// and drifting without input.
#include <gtest/gtest.h>

#include "camera/config/FlyConfig.h"
#include "camera/modes/FlyCameraMode.h"
#include "character/body/Human.h"
#include "tests/character/powers/PowersRig.h"

namespace {

using namespace PowersTest;
using Game::AnimState;
using MoveState = Game::Player::MoveState;

struct FlightRig : PowersRig {
    Engine::SceneObject* flyOnFoot = nullptr;
    Engine::SceneObject* flyInAir = nullptr;
    int starts = 0, stops = 0;

    FlightRig() {
        anim->UseSuperFly = true;
        flyOnFoot = w.Create("FlyButton");
        flyInAir = w.Create("LandButton");
        anim->FlyInputs = {flyOnFoot, flyInAir};
        anim->StartSuperFlyEvent.Add([this] { ++starts; });
        anim->StopSuperFlyEvent.Add([this] { ++stops; });
        Run(Idle(), 60); // past the buttons' first cool-down
    }
    // Changes only the state the hero asks for. Take-off or landing happens in the next Move, so a
    // Step has to follow.
    void Fly(bool on) { player->defMoveState = on ? MoveState::Fly : MoveState::Default; }
    // One step of the controller and one root-motion pass with this input.
    void Step(const Input& in) {
        // Move decides the state before the root-motion pass turns it into velocity. No physics
        // step follows, so the tests read the velocity as it was set, before drag or collisions
        // can change it.
        anim->Move(in);
        anim->OnAnimatorMove();
    }
    Input Stick(float forward, float right = 0.f, bool sprint = false) const {
        Input in = Idle();
        // The same stick is written twice: as screen axes with forward in y, and as ground axes
        // with forward in z. Both must agree.
        in.inputMove = Vector3(right, forward, 0);
        in.camMove = Vector3(right, 0, forward);
        in.sprint = sprint;
        return in;
    }
};

TEST(Flight, TakeOffEndsTheGlideSetsUpTheBodyAndHidesTheFlyButtonsForASecond) {
    FlightRig r;
    r.Airborne(20.f, Vector3(0, -12, 0));
    r.anim->SetIsGliding(true);
    r.Fly(true);
    r.Step(r.Idle());
    EXPECT_TRUE(r.anim->GetSuperFlyingState());
    EXPECT_FALSE(r.anim->IsGliding());
    EXPECT_EQ(r.starts, 1);
    EXPECT_FLOAT_EQ(r.rb->drag, 1.f);
    EXPECT_FALSE(r.rb->useGravity);
    EXPECT_EQ(r.anim->CurAnimState(), AnimState::Fly);
    EXPECT_FALSE(r.flyOnFoot->activeSelf());
    EXPECT_FALSE(r.flyInAir->activeSelf());

    // Landing within the second flips nothing; the buttons come back when it is over.
    r.Run(r.Idle(), 10);
    // Only ten steps have passed since take-off, so the cool-down still runs and the landing must
    // leave both buttons hidden.
    r.Fly(false);
    r.Step(r.Idle());
    EXPECT_EQ(r.stops, 1);
    EXPECT_FALSE(r.anim->GetSuperFlyingState());
    EXPECT_FLOAT_EQ(r.rb->drag, 0.f) << "back to the body's own drag";
    EXPECT_FALSE(r.flyOnFoot->activeSelf());
    r.Run(r.Idle(), 45);
    EXPECT_TRUE(r.flyOnFoot->activeSelf());
    EXPECT_TRUE(r.flyInAir->activeSelf());
}

TEST(Flight, TheImmunityOfTheFlightIsHeldOnlyWhileFlyingAndNeverTakesAnothers) {
    struct Case {
        const char* what;
        bool flagBefore, otherSource, switchOnInFlight, switchOffInFlight;
        int countInFlight, countAfter;
    } cases[] = {
        {"set before take-off", true, false, false, false, 1, 0},
        {"switched off in flight", true, false, false, true, 0, 0},
        {"switched on in flight, held by another source", false, true, true, false, 2, 1},
        {"switched on twice in flight", false, false, true, false, 1, 0},
    };
    // Immunity is a count of holders, and the flight may own one hold at most. In the third row
    // the other source and the flight make 2; landing gives back the flight's own, and 1 remains.
    for (const Case& c : cases) {
        FlightRig r;
        Game::Human* body = r.player;
        if (c.otherSource) body->SetRDCollInvul(true);
        r.anim->RDCollInvulOnFly = c.flagBefore;
        r.Airborne(20.f);
        r.Fly(true);
        r.Step(r.Idle());
        if (c.switchOnInFlight) {
            // The second call must add nothing. If each call took a hold, the last row would have
            // 2 in flight and still 1 after landing, where none is expected.
            r.anim->SetCollisionInvulStatus(true);
            r.anim->SetCollisionInvulStatus(true);
        }
        if (c.switchOffInFlight) r.anim->SetCollisionInvulStatus(false);
        const int base = c.otherSource ? 1 : 0;
        // RDCollInvul only answers yes or no, so the expected counts are compared as above zero or
        // not.
        EXPECT_EQ(body->RDCollInvul(), c.countInFlight > 0) << c.what;
        r.Fly(false);
        r.Step(r.Idle());
        EXPECT_EQ(body->RDCollInvul(), c.countAfter > 0) << c.what;
        body->SetRDCollInvul(false);
        body->SetRDCollInvul(false);
        EXPECT_EQ(body->RDCollInvul(), false) << c.what << " (no count left over beyond " << base << ")";
    }
}

TEST(Flight, SpeedsFollowTheFlightStat) {
    FlightRig r;
    r.player->stats.upgradeValues.push_back({Game::StatsList::SuperFlySpeedMult, {1.5f}, 0});
    r.player->stats.upgradeValues.push_back({Game::StatsList::MeleeWeaponAttackSpeed, {1.2f}, 0});
    // The speeds are worked out in this call, so the values have to be in the list before it. With
    // 1.5, the expected results correspond to base speeds of 10 forward, 5 backwards and sideways,
    // and 30 in a sprint.
    r.anim->UpdatePlayerStats();
    EXPECT_FLOAT_EQ(r.anim->SuperFlySpeed, 15.f);
    EXPECT_FLOAT_EQ(r.anim->SuperFlyBackwardsSpeed, 7.5f);
    EXPECT_FLOAT_EQ(r.anim->SuperFlyStrafeSpeed, 7.5f);
    EXPECT_FLOAT_EQ(r.anim->SuperFlySprintSpeed, 45.f);
    EXPECT_FLOAT_EQ(r.anim->meleeWeaponAttackSpeedMultipler, 1.2f);

    r.Airborne(30.f);
    r.Fly(true);
    // Look places the camera at the hero's present position, and the rig's camera mode never moves
    // it. It therefore comes after the lift.
    r.Look(Math::Forward);
    r.Step(r.Stick(1.f));
    // Without sprint the stick counts 0.8.
    EXPECT_NEAR(r.rb->velocity().z, 15.f * 0.8f, 1e-3f);
    r.Step(r.Stick(-1.f));
    EXPECT_NEAR(r.rb->velocity().z, -7.5f * 0.8f, 1e-3f);
}

TEST(Flight, NearTheGroundPushingForwardWhileLookingDownStaysLevel) {
    FlightRig r;
    r.anim->SuperFlySpeed = 10.f;
    r.Settle();
    r.Fly(true);
    r.Step(r.Idle());
    // This look points 45 degrees down. Near the ground the downward part is dropped while the
    // forward part still moves the hero.
    r.Look(Math::Normalized(Vector3(0, -1, 1)));
    r.Step(r.Stick(1.f));
    EXPECT_NEAR(r.rb->velocity().y, 0.f, 1e-4f);
    EXPECT_GT(r.rb->velocity().z, 1.f);

    // High up the same look dives.
    r.Airborne(40.f);
    // The camera keeps its direction after the lift, so height is what makes the difference.
    // Following the look fully, a speed of 10 * 0.8 would sink at about 5.7.
    r.Step(r.Stick(1.f));
    EXPECT_LT(r.rb->velocity().y, -1.f);
}

TEST(Flight, SprintingNearTheGroundPitchesAtMostFiveDegreesOnAFlatCapsule) {
    FlightRig r;
    r.anim->SuperFlySprintSpeed = 30.f;
    r.Settle();
    r.Fly(true);
    r.Step(r.Idle());
    Input in = r.Stick(1.f, 0.f, true);
    // The target lies 50 below and 20 ahead, about 68 degrees down, so without the limit the pitch
    // would be far beyond 5.
    in.lookPos = r.body->transform().position() + Vector3(0, -50, 20); // far below ahead
    r.Step(in);
    const float pitch = r.body->transform().eulerAngles().x;
    EXPECT_LE(pitch, 5.f + 1e-3f);
    EXPECT_EQ(r.capsule->direction, 2) << "lying along the flight";
    r.Step(r.Stick(1.f));
    EXPECT_EQ(r.capsule->direction, 1) << "upright again without sprint";
}

TEST(Flight, FlyingIntoAWallSlidesAlongItWithTheTurnMirrored) {
    FlightRig r;
    r.anim->SuperFlySpeed = 10.f;
    r.Airborne(30.f);
    r.Fly(true);
    r.Step(r.Idle());
    Engine::SceneObject* wall = r.Box("Wall", Vector3(0, 30, 5), Vector3(20, 20, 1));
    Engine::Collision touch;
    touch.gameObject = wall;
    // The contact is made by hand, and the wall's normal is read from the direction of its
    // impulse: (0, 0, -3) becomes (0, 0, -1).
    touch.impulse = Vector3(0, 0, -3);
    r.anim->OnContactEnter(touch);
    EXPECT_EQ(r.anim->collisionNormal, Vector3(0, 0, -1));
    // Half-way between along the wall and into it, the speed of 8 splits into about 5.7 each way.
    // The part into the wall is removed and the part along x stays, hence the limit of 5 below.
    r.Look(Math::Normalized(Vector3(1, 0, 1)));
    r.Step(r.Stick(1.f));
    EXPECT_TRUE(r.anim->FlyNearWalls());
    EXPECT_EQ(r.anim->turnAnimMult, -1);
    EXPECT_NEAR(r.rb->velocity().z, 0.f, 1e-4f) << "nothing into the wall";
    EXPECT_GT(r.rb->velocity().x, 5.f);

    // Ending the contact with the same object restores free flight and the normal turn direction
    // on the next step.
    r.anim->OnContactExit(touch);
    r.Step(r.Stick(1.f));
    EXPECT_FALSE(r.anim->FlyNearWalls());
    EXPECT_EQ(r.anim->turnAnimMult, 1);
}

TEST(Flight, WithoutStickInputTheBodyDriftsOn) {
    FlightRig r;
    r.Airborne(30.f);
    r.Fly(true);
    r.Step(r.Idle());
    // Set after the step that takes off, so that the start of the flight cannot change it. The
    // next idle step must leave it exactly as it is.
    r.rb->SetVelocity(Vector3(3, 1, 4));
    r.Step(r.Idle());
    EXPECT_EQ(r.rb->velocity(), Vector3(3, 1, 4));
}

TEST(Flight, AResetLeavesFlightAtOnceWithoutTheStop) {
    FlightRig r;
    r.Airborne(30.f);
    r.Fly(true);
    r.Step(r.Idle());
    // As when the flight item is switched off: the hero's flying state goes with it.
    r.Fly(false);
    // Called without a Step after Fly(false), since a Step would land in the regular way. Reset
    // skips that landing: no stop event fires, and the drag keeps the flight's value of 1.
    r.anim->Reset();
    EXPECT_FALSE(r.anim->GetSuperFlyingState());
    EXPECT_EQ(r.stops, 0);
    EXPECT_FLOAT_EQ(r.rb->drag, 1.f);
}


TEST(Gliding, AGlideTakesTheFlightCameraAndTheGroundGivesTheViewBack) {
    PowersRig r;
    Engine::SceneObject* flyObject = r.w.Create("Fly", r.w.scene().Find("GameCamera"));
    flyObject->AddComponent<Game::FlyConfig>();
    Game::FlyCameraMode* fly = flyObject->AddComponent<Game::FlyCameraMode>();
    Game::CameraManager* manager = Game::CameraManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The rig started the camera manager before this mode existed, so the mode has to be
    // registered by hand before a glide can switch to it.
    manager->RegisterMode(*fly);
    ASSERT_EQ(manager->GetCurrentCameraMode(), r.cameraMode);

    r.Airborne(300.f, Vector3(0, -12.f, 0));
    r.anim->Move(r.Idle());
    ASSERT_TRUE(r.anim->IsGliding());
    EXPECT_EQ(manager->GetCurrentCameraMode(), fly);
    EXPECT_TRUE(flyObject->activeSelf());

    // Puts the hero on the ground at rest. Settling there ends the glide, which hands the view
    // back and switches the flight camera's object off.
    r.body->transform().SetPosition(Vector3(0.f));
    r.rb->SetVelocity(Vector3(0.f));
    r.Settle();
    EXPECT_FALSE(r.anim->IsGliding());
    EXPECT_EQ(manager->GetCurrentCameraMode(), r.cameraMode);
    EXPECT_FALSE(flyObject->activeSelf());
    EXPECT_EQ(r.w.log.Count(Engine::LogLevel::Warning) + r.w.log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
