/*
 * Plays clips that carry events and records how often, and at what point of the loop, they reach a
 * component on the animator's object. The fixture builds the body first and then adds the listener
 * to it; events find their handler by the operation names the listener describes. Tests advance
 * whole world frames of 1/60 s or call the animator's Update directly for one long step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimWorld.h"

using namespace Engine;
using AnimTest::AnimWorld;
using AnimTest::Clip;
using AnimTest::Json;

namespace {

class StepListener : public Component {
    VANTAGE_COMPONENT("TestStepListener")
public:
    std::vector<float> args, phases;
    int ends = 0;
    void Step(float v) {
        args.push_back(v);
        // Dropping the whole loops lets one expected value serve for all of them: an event met at
        // 2.25 is stored as 0.25.
        float t = GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
        phases.push_back(t - std::floor(t));
    }
    void End() { ++ends; }
    template <class B> static void Describe(B& t) {
        t.Operation("Step", &StepListener::Step);
        t.Operation("End", &StepListener::End);
    }
};

Json Controller() {
    Json run = Clip("run", 1, true, 0,
                    Json::array({{{"name", "Step"}, {"time", 0.25}, {"float", 2.5}},
                                 {{"name", "NobodyListens"}, {"time", 0.5}}}));
    // Event times are fractions of the clip, so 1.0 is the end of this 0.5 s clip.
    Json once = Clip("once", 0.5f, false, 0, Json::array({{{"name", "End"}, {"time", 1.0}}}));
    // No defaultState is given: Run plays because it is listed first.
    return {{"layers",
             {{{"name", "Base Layer"},
               {"states", {{{"name", "Run"}, {"clip", run}}, {{"name", "Once"}, {"clip", once}}}}}}}};
}

class Events : public ::testing::Test {
protected:
    AnimWorld world;
    Animator* animator = nullptr;
    StepListener* listener = nullptr;
    void SetUp() override {
        animator = &world.Humanoid(Controller());
        listener = animator->gameObject().AddComponent<StepListener>();
    }
};

} // namespace

TEST_F(Events, FireOncePerLoopAtTheirTime) {
    world.Step(14);
    EXPECT_TRUE(listener->args.empty()) << "0.233 is before the event";
    world.Step(1);
    ASSERT_EQ(listener->args.size(), 1u);
    EXPECT_FLOAT_EQ(listener->args[0], 2.5f);
    world.Step(165); // to 3.0 loops
    ASSERT_EQ(listener->args.size(), 3u);
    // An event fires on the frame that reaches or passes its time, so the phase may be up to one
    // frame late.
    for (float phase : listener->phases)
        EXPECT_NEAR(phase, 0.25f, 1.f / 60.f);
}

TEST_F(Events, FireForEveryLoopASingleLongStepSkipsPast) {
    world.Step();
    animator->Update(2.6f); // from 0.017 past 0.25, 1.25 and 2.25
    EXPECT_EQ(listener->args.size(), 3u);
    animator->Update(0.1f); // 2.717: nothing new
    EXPECT_EQ(listener->args.size(), 3u);
}

TEST_F(Events, EndOfAOneShotClipFiresOnceThoughTimeGoesOn) {
    animator->Play("Once");
    world.Step(120);
    EXPECT_EQ(listener->ends, 1);
    // 120 frames are 2 s, four lengths of the clip; normalizedTime is not held at 1.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.f);
}

TEST_F(Events, DisabledAnimatorFiresNothing) {
    animator->SetEnabled(false);
    world.Step(60);
    EXPECT_TRUE(listener->args.empty());
    animator->SetEnabled(true);
    world.Step(15);
    EXPECT_EQ(listener->args.size(), 1u);
}
