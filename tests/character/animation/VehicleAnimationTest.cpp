// The hero's vehicle animation on his real state machine: the parameters of a get-in, a get-out and a
// jump out, the get-out state that switches his control off and ends after 70 % of the clip, a body whose
// animation object is inactive, the seated start, and each kind's own get-in and get-out clips.
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "tests/character/animation/HeroRig.h"

namespace {

using namespace AnimTest;
using Game::VehicleType;

// Gives each test its own hero, already settled on the ground, so a get-in or get-out starts from
// the standing pose.
class VehicleAnimation : public ::testing::Test {
protected:
    VehicleAnimation() { r.Settle(); }
    int TypeParameter() const { return r.animator->GetInt("VehicleType"); }
    HeroRig r;
};

// The animator tells getting in from getting out by the same integer: the kind's own number for
// in, 100 more for out. A motorbike is 2 going in and 102 coming out.
TEST_F(VehicleAnimation, TheKindGoesToTheMachineAndAHundredMoreForGettingOut) {
    struct Case {
        VehicleType type;
        bool in;
        int expected;
    };
    const Case cases[] = {{VehicleType::Car, true, 0},
                          {VehicleType::Motorbike, true, 2},
                          {VehicleType::Car, false, 100},
                          {VehicleType::Motorbike, false, 102},
                          {VehicleType::Mech, false, 108}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << (c.in ? " in" : " out"));
        // The third and fourth arguments are both true, and they are checked below as ForceGet and
        // CharacterLeftFromVehicle.
        r.anim->GetInOutVehicle(c.type, c.in, true, true, false, false);
        EXPECT_EQ(TypeParameter(), c.expected);
        EXPECT_TRUE(r.animator->GetBool("CharacterLeftFromVehicle"));
        EXPECT_TRUE(r.animator->GetBool("ForceGet"));
        // The hero is shared by the cases, so the get-out state that an exit case enters is closed
        // before the next one begins.
        r.anim->ExitAnimEnd();
    }
}

// Getting in leaves the player component enabled, since only the get-out state switches it off.
TEST_F(VehicleAnimation, AGetInNeverEntersTheGetOutState) {
    r.anim->GetInOutVehicle(VehicleType::Car, true, false, false, false, false);
    EXPECT_FALSE(r.anim->IsGettingInOrOut());
    EXPECT_TRUE(r.player->enabled());
}

TEST_F(VehicleAnimation, TheGetOutStateEndsAfterSeventyPercentOfThePlayingClip) {
    // The clip is read before the exit starts, because the length of the state is taken from what
    // plays at that moment, not from the get-out clip.
    const Engine::AnimationClip* clip = r.animator->GetCurrentClip(Game::AnimationController::BaseLayer);
    ASSERT_NE(clip, nullptr);
    const float expected = clip->length * Game::AnimationController::ExitTimeMultipler;
    EXPECT_NEAR(r.anim->GetOutStateLength(), expected, 1e-5f) << "70 % of the clip playing when the exit begins";
    r.anim->GetInOutVehicle(VehicleType::Motorbike, false, false, false, false, false);
    EXPECT_EQ(TypeParameter(), 102);
    EXPECT_TRUE(r.anim->IsGettingInOrOut());
    const float start = r.Now();
    // The loop stops after 5 s in any case, so a state that never ends fails the check below and
    // does not hang the test.
    while (r.anim->IsGettingInOrOut() && r.Now() - start < 5.f)
        r.w.Step(1);
    // The get-out clip's own end event may come first; the delay is the latest end.
    EXPECT_FALSE(r.anim->IsGettingInOrOut());
    // The small allowance covers the step in which the delay runs out.
    EXPECT_LE(r.Now() - start, expected + 0.05f);
}

// Starting the state by hand plays no get-out clip, so only the delay can end it. At 60 steps a
// second, 27 steps are 0.45 s and 33 are 0.55 s, one on each side of the 0.5 s.
TEST_F(VehicleAnimation, WithoutAClipEventTheDelayEndsTheGetOutState) {
    r.anim->ExitAnimStart();
    r.anim->ExitAnimEndDelay(0.5f);
    r.w.Step(27);
    EXPECT_TRUE(r.anim->IsGettingInOrOut());
    r.w.Step(6);
    EXPECT_FALSE(r.anim->IsGettingInOrOut());
}

TEST_F(VehicleAnimation, TheGetOutStateSwitchesTheHerosControlOffUntilItsEnd) {
    r.anim->ExitAnimStart();
    EXPECT_TRUE(r.anim->IsGettingInOrOut());
    EXPECT_FALSE(r.player->enabled());
    // Starting twice and ending once still gives the control back, so starts are not counted.
    r.anim->ExitAnimStart();
    r.anim->ExitAnimEnd();
    EXPECT_FALSE(r.anim->IsGettingInOrOut());
    EXPECT_TRUE(r.player->enabled());
    // A second end changes nothing.
    r.body->transform().SetRotation(Engine::Math::Euler(20, 30, 0));
    // The tilt of 20 degrees survives, which shows that an end outside the get-out state leaves
    // the body's rotation alone.
    r.anim->ExitAnimEnd();
    EXPECT_NEAR(r.body->transform().eulerAngles().x, 20.f, 1e-3f);
}

// The parameter is still written for an inactive body, but the get-out state is not entered.
TEST_F(VehicleAnimation, AGetOutWhileTheAnimationObjectIsInactiveSetsOnlyTheParameters) {
    r.body->SetActive(false);
    r.anim->GetInOutVehicle(VehicleType::Car, false, false, true, false, false);
    EXPECT_EQ(TypeParameter(), 100);
    EXPECT_FALSE(r.anim->IsGettingInOrOut());
}

TEST_F(VehicleAnimation, AJumpOutInTheAirLowersOnGroundAtOnce) {
    ASSERT_TRUE(r.animator->GetBool("OnGround"));
    // The fifth argument asks for the jump. The parameters are read back with no step in between,
    // so OnGround must be lowered in the call itself and not by the next ground check.
    r.anim->GetInOutVehicle(VehicleType::Copter, false, false, true, true, true);
    EXPECT_FALSE(r.animator->GetBool("OnGround"));
    EXPECT_TRUE(r.animator->GetBool("JumpOut"));
    EXPECT_EQ(TypeParameter(), 105);
}

TEST_F(VehicleAnimation, TheSeatedStartHoldsTheGetOutStateForAWhile) {
    r.anim->StartInCar(VehicleType::Car, true, true);
    EXPECT_TRUE(r.animator->GetBool("DeadInCar"));
    EXPECT_TRUE(r.anim->IsGettingInOrOut());
    // The state has to end by itself, as nothing here calls ExitAnimEnd.
    r.w.Step(120);
    EXPECT_FALSE(r.anim->IsGettingInOrOut());
}

TEST_F(VehicleAnimation, TheGetInClipRaisesTheTweakAndEachDoorHasItsOwnClip) {
    // The fourth argument is the left side, which for a car leads to GetInLeft instead of GetIn.
    r.anim->GetInOutVehicle(VehicleType::Car, true, false, true, false, false);
    // Past the cross-fade out of the idle.
    r.w.Step(30);
    ASSERT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("GetInLeft"));
    // The tweak must still be down at this point, otherwise the check after the next 60 steps
    // would prove nothing.
    EXPECT_FALSE(r.anim->tweakStart);
    r.w.Step(60);
    EXPECT_TRUE(r.anim->tweakStart) << "StartTweak comes at 60 % of the clip";
}

// One row of the tables below: what is asked for, and the animator state and clip that must
// answer. The state name alone would not show a wrong clip assigned to it.
struct KindClip {
    VehicleType type;
    bool left;
    const char* state;
    const char* clip;
};

// Past the cross-fade out of the idle, the state that plays and its clip.
void ExpectPlaying(HeroRig& r, const KindClip& c) {
    r.w.Step(30);
    EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.state;
    const Engine::AnimationClip* clip = r.animator->GetCurrentClip(Game::AnimationController::BaseLayer);
    // A failed assertion returns from this helper only, and the calling test carries on with its
    // own checks.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, c.clip);
}

// Cars and motorbikes have a clip for each side, while the helicopter plays the same one from
// both.
TEST(VehicleKindAnimation, EachKindThatWalksToItsSeatPlaysItsOwnGetInAndRaisesTheTweak) {
    const KindClip cases[] = {
        {VehicleType::Car, false, "GetIn", "get_in_vehicle_right"},
        {VehicleType::Car, true, "GetInLeft", "get_in_vehicle_left"},
        {VehicleType::Motorbike, false, "GetInMotorcycle", "get_in_motorcycle_right"},
        {VehicleType::Motorbike, true, "GetInMotorcycleLeft", "get_in_motorcycle_left"},
        {VehicleType::Copter, false, "GetInHelicopter", "get_in_helicopter"},
        {VehicleType::Copter, true, "GetInHelicopter", "get_in_helicopter"},
        {VehicleType::Aircraft, false, "GetInAircraft", "get_in_aircraft"},
    };
    for (const KindClip& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << (c.left ? " from the left" : ""));
        // A new hero for each row keeps a raised tweak or a running clip from carrying over into
        // the next.
        HeroRig r;
        r.Settle();
        r.anim->GetInOutVehicle(c.type, true, false, c.left, false, false);
        ExpectPlaying(r, c);
        const float start = r.Now();
        // The clips differ in length, so the event is waited for and not expected at a fixed step,
        // with 3 s as the limit.
        while (!r.anim->tweakStart && r.Now() - start < 3.f)
            r.w.Step(1);
        EXPECT_TRUE(r.anim->tweakStart) << "the clip's StartTweak hands the pose to the seat";
        EXPECT_FALSE(r.anim->IsGettingInOrOut());
    }
}

// The get-out state has to end and the player component come back on without any call from the
// test, and the animator has to find its way back to Grounded.
TEST(VehicleKindAnimation, EachKindGetsOutByItsOwnClipAndEndsTheGetOutState) {
    const KindClip cases[] = {
        {VehicleType::Car, false, "GetOut", "get_out_vehicle_right"},
        {VehicleType::Motorbike, false, "GetOutMotorcycle", "get_out_motorcycle_right"},
        {VehicleType::Motorbike, true, "GetOutMotorcycleLeft", "get_out_motorcycle_left"},
        {VehicleType::Copter, false, "GetOutHelicopter", "get_out_helicopter"},
        {VehicleType::Aircraft, true, "GetOutAircraft", "get_out_aircraft"},
    };
    for (const KindClip& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << (c.left ? " to the left" : ""));
        HeroRig r;
        r.Settle();
        r.anim->GetInOutVehicle(c.type, false, false, c.left, false, false);
        ExpectPlaying(r, c);
        // These steps follow the 30 already taken in ExpectPlaying, which leaves time for the clip
        // and the fade back to standing.
        r.w.Step(150);
        EXPECT_FALSE(r.anim->IsGettingInOrOut());
        EXPECT_TRUE(r.player->enabled());
        EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("Grounded")) << "back on his feet";
    }
}

TEST(VehicleKindAnimation, AJumpOutOfAnyKindIsTheJumpNotItsGetOut) {
    HeroRig r;
    r.Settle();
    // The jump flag outranks the kind: a motorbike has its own get-out clip, as the table above
    // shows, but plays the common jump.
    r.anim->GetInOutVehicle(VehicleType::Motorbike, false, false, false, true, false);
    ExpectPlaying(r, {VehicleType::Motorbike, false, "JumpOut", "jump_out_vehicle"});
}

} // namespace
