/*
 * Checks an interval timer and a detector of repeated calls within a frame, in a world with 0.02 s
 * physics steps. The timer does not advance by itself: its owner calls ProceedOnFixedUpdate from
 * each physics step, so it stands still while the owner is disabled. Callbacks record frame
 * numbers or elapsed times, and the tests compare the gaps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/timing/OneFrameFixedUpdate.h"
#include "core/timing/SlowUpdateProc.h"
#include "tests/support/Harness.h"

namespace {

// Steps a timer from a component's physics step, as its owners do.
class TimerOwner : public Engine::Component {
public:
    // Must be set before the first step, as the step uses it without a check.
    std::unique_ptr<Game::SlowUpdateProc> timer;
    void OnPhysicsStep() override { timer->ProceedOnFixedUpdate(); }
};

TEST(SlowUpdateProc, RunsOnFirstStepThenEveryIntervalWithoutDrift) {
    Engine::Testing::World w;
    auto* owner = w.Create("owner")->AddComponent<TimerOwner>();
    std::vector<int64_t> runFrames;
    owner->timer =
        std::make_unique<Game::SlowUpdateProc>([&] { runFrames.push_back(w.clock().frameCount()); }, 0.6f);
    // 3000 steps are 60 s, which holds 100 intervals of 0.6 s counting from the run in frame 0. A
    // timer that lost the overshoot each time and always took 31 steps would manage only 97.
    w.StepPhysics(3000);
    ASSERT_EQ(runFrames.size(), 100u);
    EXPECT_EQ(runFrames.front(), 0);
    for (size_t i = 1; i < runFrames.size(); ++i) {
        const int64_t gap = runFrames[i] - runFrames[i - 1];
        // 0.6 and 0.02 have no exact binary form, so rounding may move a run by one step.
        EXPECT_TRUE(gap == 30 || gap == 31) << "run " << i << " after " << gap << " steps";
    }
}

TEST(SlowUpdateProc, DeltaTimeIsTheIntervalJustEndedAndGrowsBetweenRuns) {
    Engine::Testing::World w;
    auto* owner = w.Create("owner")->AddComponent<TimerOwner>();
    std::vector<float> deltas;
    owner->timer =
        std::make_unique<Game::SlowUpdateProc>([&] { deltas.push_back(owner->timer->DeltaTime()); }, 0.1f);
    w.StepPhysics(1);
    EXPECT_NEAR(owner->timer->DeltaTime(), 0.02f, 1e-5f);
    w.StepPhysics(2);
    EXPECT_NEAR(owner->timer->DeltaTime(), 0.06f, 1e-5f);
    w.StepPhysics(10);
    ASSERT_GE(deltas.size(), 2u);
    // The run in the first step has no full interval before it, so the second entry is the first
    // to check.
    EXPECT_GE(deltas[1], 0.1f - 1e-5f);
}

TEST(SlowUpdateProc, CallbackSettingTheIntervalStartsItAtOnceAndZeroRunsEveryStep) {
    Engine::Testing::World w;
    auto* owner = w.Create("owner")->AddComponent<TimerOwner>();
    std::vector<int64_t> runs;
    owner->timer = std::make_unique<Game::SlowUpdateProc>(
        [&] {
            runs.push_back(w.clock().frameCount());
            owner->timer->SetUpdateTime(0.5f);
        },
        0.1f);
    w.StepPhysics(60);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[1] - runs[0], 25); // 0.5 s at 0.02 s, not 0.1 s

    std::vector<int64_t> every;
    // A new timer replaces the old one and, like any fresh timer, runs in its first step: five
    // steps, five runs.
    owner->timer =
        std::make_unique<Game::SlowUpdateProc>([&] { every.push_back(w.clock().frameCount()); }, 0.f);
    w.StepPhysics(5);
    EXPECT_EQ(every.size(), 5u);
}

TEST(SlowUpdateProc, DisabledOwnerKeepsItsTimeLeft) {
    Engine::Testing::World w;
    auto* owner = w.Create("owner")->AddComponent<TimerOwner>();
    int runs = 0;
    owner->timer = std::make_unique<Game::SlowUpdateProc>([&] { ++runs; }, 0.1f);
    // The callback runs in the first step, and the second uses up one of the five steps of the 0.1
    // s wait. The 50 disabled steps do not count, so the next run comes four steps after enabling.
    w.StepPhysics(2);
    owner->SetEnabled(false);
    w.StepPhysics(50);
    EXPECT_EQ(runs, 1);
    owner->SetEnabled(true);
    w.StepPhysics(3);
    EXPECT_EQ(runs, 1);
    w.StepPhysics(1);
    EXPECT_EQ(runs, 2);
}

TEST(OneFrameFixedUpdate, TellsRepeatedCallsWithinOneFrame) {
    Engine::Testing::World w;
    w.Step(2);
    Game::OneFrameFixedUpdate same;
    EXPECT_FALSE(same.IsSameFrame());
    EXPECT_TRUE(same.IsSameFrame());
    // Each object remembers its own last call, so a new one starts with false again.
    Game::OneFrameFixedUpdate counting;
    EXPECT_FALSE(counting.IsSameFrameCountFrame());
    EXPECT_TRUE(counting.IsSameFrameCountFrame());
    EXPECT_TRUE(counting.IsSameFrameCountFrame());
    // The count includes the first call of the frame, the one that returned false.
    EXPECT_EQ(counting.FixedCounts(), 3);
    w.Step(1);
    EXPECT_FALSE(counting.IsSameFrameCountFrame());
    EXPECT_EQ(counting.FixedCounts(), 1);
}

} // namespace
