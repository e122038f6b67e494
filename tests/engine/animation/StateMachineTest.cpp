/*
 * Drives one controller through its transitions, triggers, fades and playback speeds, and checks
 * the state the animator reports after each stretch of frames. Parameters are set between steps
 * and take effect on the next one. State behaviours write to a journal shared by all animators,
 * which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimWorld.h"

using namespace Engine;
using AnimTest::AnimWorld;
using AnimTest::Clip;
using AnimTest::Json;

namespace {

// Speed above 0.5 starts Walk and below 0.1 returns to Idle; between the two neither condition
// holds, so tests use 0.3 to stay where they are. A duration of 0 switches without a fade. Attack
// has no condition for leaving, only the exit time 1.0, the end of its clip.
Json Controller() {
    return {{"parameters",
             {{{"name", "Speed"}, {"type", "float"}},
              {{"name", "Hit"}, {"type", "trigger"}},
              {{"name", "Rate"}, {"type", "float"}, {"default", 1.0}}}},
            {"layers",
             {{{"name", "Base Layer"},
               {"defaultState", "Idle"},
               {"states",
                {{{"name", "Idle"}, {"tag", "Calm"}, {"clip", Clip("idle", 1, true)}},
                 {{"name", "Locomotion.Walk"},
                  {"tag", "Moving"},
                  {"clip", Clip("walk", 1, true)},
                  {"speedParameter", "Rate"},
                  {"behaviours", {"TestRecorder"}}},
                 {{"name", "Attack"}, {"clip", Clip("attack", 0.5f, false)}}}},
               {"transitions",
                {{{"from", "Idle"},
                  {"to", "Locomotion.Walk"},
                  {"duration", 0},
                  {"conditions", {{{"parameter", "Speed"}, {"mode", "Greater"}, {"threshold", 0.5}}}}},
                 {{"from", "Locomotion.Walk"},
                  {"to", "Idle"},
                  {"duration", 0},
                  {"conditions", {{{"parameter", "Speed"}, {"mode", "Less"}, {"threshold", 0.1}}}}},
                 {{"from", "AnyState"},
                  {"to", "Attack"},
                  {"duration", 0},
                  {"conditions", {{{"parameter", "Hit"}, {"mode", "If"}}}}},
                 {{"from", "Attack"},
                  {"to", "Idle"},
                  {"duration", 0},
                  {"hasExitTime", true},
                  {"exitTime", 1.0}}}}}}}};
}

// Static because the animator creates the recorders and the test holds no pointer to them. It
// outlives a single test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
// Counts constructions only; destroying a recorder does not lower it.
int& Instances() {
    static int n = 0;
    return n;
}

struct TestRecorder : AnimatorStateBehaviour {
    TestRecorder() { ++Instances(); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { Note("enter", s); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override { Note("update", s); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { Note("exit", s); }
    static void Note(const char* what, const AnimatorStateInfo& s) {
        // An entry ending in \":?\" would show that the callback was given the info of some state
        // other than Walk.
        Journal().push_back(std::string(what) + (s.IsName("Walk") ? ":Walk" : ":?"));
    }
};

class StateMachine : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller refers to the behaviour by this name, so it has to be registered before a
        // test builds its animator.
        StateBehaviourRegistry::Register<TestRecorder>("TestRecorder");
        Journal().clear();
        Instances() = 0;
    }
    AnimWorld world;
};

} // namespace

TEST_F(StateMachine, ConditionMovesToTheStateAndNamesMatchEveryForm) {
    Animator& a = world.Humanoid(Controller());
    world.Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Calm"));

    a.SetFloat("Speed", 0.4f);
    world.Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "0.4 is not greater than 0.5";

    a.SetFloat("Speed", 1.f);
    world.Step();
    AnimatorStateInfo s = a.GetCurrentAnimatorStateInfo(0);
    // A state answers to its last part, its full name and the full name with the layer in front.
    for (const char* name : {"Walk", "Locomotion.Walk", "Base Layer.Locomotion.Walk"})
        EXPECT_TRUE(s.IsName(name)) << name;
    EXPECT_FALSE(s.IsName("Idle"));
    EXPECT_TRUE(s.IsTag("Moving"));
    EXPECT_FALSE(s.IsTag("Calm"));
}

TEST_F(StateMachine, ExitTimeHoldsTheTransitionUntilTheClipEnds) {
    Animator& a = world.Humanoid(Controller());
    world.Step();
    a.SetTrigger("Hit");
    world.Step();
    ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    world.Step(20); // 0.33 s of a 0.5 s clip
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // The clip takes 30 frames, and the frame that switched to Attack left it at time 0, so 20
    // more frames give 20/30, about 0.667.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 20.f / 30.f, 1e-3f);
    // 32 frames in all, two past the clip's end, leave room for the exit transition to be taken.
    world.Step(12);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(StateMachine, TriggerIsConsumedOnce) {
    Animator& a = world.Humanoid(Controller());
    world.Step();
    a.SetTrigger("Hit");
    // A pending trigger reads as true until a transition uses it up.
    EXPECT_TRUE(a.GetBool("Hit"));
    world.Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(a.GetBool("Hit"));
    // Long enough for Attack to end after 30 frames and for a trigger still set to start it again
    // from Idle.
    world.Step(60);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the any-state transition fired again";

    a.SetTrigger("Hit");
    // Withdrawn before any step has seen it, so the any-state transition has nothing to act on.
    a.ResetTrigger("Hit");
    world.Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(StateMachine, CrossFadeReportsCurrentAndNextStates) {
    Animator& a = world.Humanoid(Controller());
    a.SetFloat("Speed", 0.3f); // neither transition's condition
    world.Step();
    // The duration is a fraction of the current state's length: 0.5 of 1 s is 30 frames, so 15
    // frames later the fade is halfway.
    a.CrossFade("Walk", 0.5f); // half of Idle's 1 s
    world.Step(15);
    ASSERT_TRUE(a.IsInTransition(0));
    AnimatorStateInfo cur = a.GetCurrentAnimatorStateInfo(0), next = a.GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(cur.IsName("Idle"));
    EXPECT_TRUE(next.IsName("Walk"));
    EXPECT_TRUE(next.IsTag("Moving"));
    // Idle has the one frame before the fade plus 15 during it, while Walk counts from the start
    // of the fade.
    EXPECT_NEAR(cur.normalizedTime, 16.f / 60.f, 1e-4f);
    EXPECT_NEAR(next.normalizedTime, 15.f / 60.f, 1e-4f);

    world.Step(20);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_FALSE(a.GetNextAnimatorStateInfo(0).valid);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Walk keeps the time it gained while fading in: 15 + 20 frames, not just those since the fade
    // ended.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 35.f / 60.f, 1e-4f);
}

TEST_F(StateMachine, NormalizedTimeCountsLoopsAndSpeedParameterCanReverse) {
    Animator& a = world.Humanoid(Controller());
    // At the default of 0 the transition to Idle would take over from Walk.
    a.SetFloat("Speed", 0.3f);
    a.Play("Walk");
    world.Step(90);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-3f);
    // A negative rate runs time backwards: 30 frames take 1.5 down to 1.0.
    a.SetFloat("Rate", -1.f);
    world.Step(30);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f, 1e-3f);
    a.SetFloat("Rate", 2.f);
    // The animator's speed multiplies the state's rate: 2 x 0.5 is normal speed, so 60 frames lead
    // from 1.0 to 2.0.
    a.speed = 0.5f;
    world.Step(60);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.f, 1e-3f);
}

TEST_F(StateMachine, BehavioursSeeEnterUpdatesAndExitInOrder) {
    Animator& a = world.Humanoid(Controller());
    world.Humanoid(Controller(), "Other");
    // Checked before any step: the behaviours are created when the controller is set, not when
    // their state is entered.
    EXPECT_EQ(Instances(), 2) << "one behaviour per animator";
    world.Step();
    a.SetFloat("Speed", 1.f);
    world.Step(3);
    a.SetFloat("Speed", 0.f);
    world.Step(2);
    // The second animator shares the journal but stays in Idle, which has no behaviour, so all
    // entries come from the first. The exact match also rules out updates after the exit.
    std::vector<std::string> want = {"enter:Walk", "update:Walk", "update:Walk", "update:Walk", "exit:Walk"};
    EXPECT_EQ(Journal(), want);
}
