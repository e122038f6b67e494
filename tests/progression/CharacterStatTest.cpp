// Character stats: clamps, set-up, regeneration and what the bound display is told.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "progression/CharacterStat.h"
#include "tests/support/Harness.h"

namespace {

using Game::CharacterStat;

// Counts what a stat tells its display.
struct RecordingDisplay : Game::CharacterStatDisplay {
    // Refreshes and changes are recorded apart, because a stat may bring its display up to date
    // without announcing a change.
    int refreshes = 0;
    std::vector<float> changes;
    void UpdateDisplayValue() override { ++refreshes; }
    void OnChanged(float amount) override { changes.push_back(amount); }
};

// Regenerates a stat from its physics step, as the bodies do.
struct Regenerating : Engine::Component {
    // Borrowed, and used without a check: it has to be set before the next physics step and point
    // to a living stat at every step.
    CharacterStat* stat = nullptr;
    void OnPhysicsStep() override { stat->DoFixedUpdate(); }
};

// The order of the members matters: the display is created in the world, so the world comes first.
// The stat starts with a maximum of 100 and no regeneration.
struct StatRig {
    Engine::Testing::World w;
    RecordingDisplay* display = w.Create("Display")->AddComponent<RecordingDisplay>();
    CharacterStat stat{"Health", 100.f, 0.f};
    StatRig() { stat.StatDisplay = display; }
};

TEST(CharacterStat, ChangesAreClampedAndOnlyChangeTellsTheDisplayOfTheChange) {
    struct Row {
        const char* what;
        float start;
        // A pointer to the method under test, so one loop can run all three operations through the
        // same checks.
        void (CharacterStat::*op)(float);
        float amount;
        float expected;
        bool told;
    };
    // SetAmount adds in spite of its name: 80 and 50 reach 100, where setting would give 50. It
    // differs from Change only in not announcing itself.
    const Row rows[] = {
        {"Change down past 0", 20.f, &CharacterStat::Change, -30.f, 0.f, true},
        {"Change up past Max", 80.f, &CharacterStat::Change, 50.f, 100.f, true},
        {"SetAmount", 80.f, &CharacterStat::SetAmount, 50.f, 100.f, false},
        {"Set above Max", 10.f, &CharacterStat::Set, 120.f, 100.f, false},
        {"Set below 0", 10.f, &CharacterStat::Set, -5.f, 0.f, false},
        {"Set inside", 10.f, &CharacterStat::Set, 42.f, 42.f, false},
    };
    for (const Row& r : rows) {
        StatRig rig;
        rig.stat.Current = r.start;
        (rig.stat.*r.op)(r.amount);
        EXPECT_FLOAT_EQ(rig.stat.Current, r.expected) << r.what;
        EXPECT_FLOAT_EQ(rig.display->current, r.expected) << r.what;
        // The display is told the amount asked for and not the clamped one: going down by 30 from
        // 20 reports -30, although only 20 were lost.
        EXPECT_EQ(rig.display->changes, r.told ? std::vector<float>{r.amount} : std::vector<float>{}) << r.what;
    }
}

TEST(CharacterStat, SetupTakesAPositiveMaximumAndLeavesTheValueUnclampedUntilTheNextStep) {
    StatRig rig;
    // The first argument is the current value, the second the maximum.
    rig.stat.Setup(150.f, 100.f);
    EXPECT_FLOAT_EQ(rig.stat.Current, 150.f);
    EXPECT_FLOAT_EQ(rig.display->current, 100.f) << "the display clamps";
    rig.stat.Setup(30.f, 0.f);
    EXPECT_FLOAT_EQ(rig.stat.Max, 100.f) << "a maximum of 0 is no maximum";
    // Repeated because the call before it has put the value at 30.
    rig.stat.Setup(150.f, 100.f);
    // A step without regeneration leaves the value alone, so a rate is needed for the clamp to
    // happen.
    rig.stat.RegenPerSecond = 1.f;
    rig.stat.DoFixedUpdate();
    EXPECT_FLOAT_EQ(rig.stat.Current, 100.f) << "the regeneration step brings it back";
    rig.stat.Setup();
    EXPECT_FLOAT_EQ(rig.stat.Current, 100.f);
}

TEST(CharacterStat, RegenerationAddsItsPerStepAmountUpToMaxAndRefreshesTheDisplayOnceASecond) {
    StatRig rig;
    auto* owner = rig.w.Create("Owner")->AddComponent<Regenerating>();
    owner->stat = &rig.stat;
    rig.stat.RegenPerSecond = 5.f;
    rig.stat.Current = 50.f;
    // 5 a second at 0.02 s per step is 0.1 per step, so 100 steps add 10.
    rig.w.StepPhysics(100); // 2 s of 0.02 s steps
    EXPECT_NEAR(rig.stat.Current, 60.f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.stat.RegenModifier(), 0.1f);
    EXPECT_EQ(rig.display->refreshes, 2) << "at the first step and a second later";
    // The display lags behind the stat: it still shows the second refresh, when about 50 steps had
    // added 5.
    EXPECT_NEAR(rig.display->current, 55.f, 0.2f);

    // The per-step amount is kept once known.
    rig.stat.RegenPerSecond = 50.f;
    // The new rate would add 1 per step and fill the stat; the kept 0.1 adds only 5 in 50 steps.
    rig.w.StepPhysics(50);
    EXPECT_NEAR(rig.stat.Current, 65.f, 1e-3f);

    // The remaining 35 need 350 steps at 0.1 each, so the stat is full long before the end.
    rig.w.StepPhysics(2000);
    EXPECT_FLOAT_EQ(rig.stat.Current, 100.f) << "never above Max";
    EXPECT_FLOAT_EQ(rig.display->current, 100.f) << "the display is told when the stat is full";
    EXPECT_TRUE(rig.display->changes.empty()) << "regeneration does not blink";
}

TEST(CharacterStat, WithoutRegenerationAStepChangesNothingAndMakesNoTimer) {
    StatRig rig;
    auto* owner = rig.w.Create("Owner")->AddComponent<Regenerating>();
    owner->stat = &rig.stat;
    rig.stat.Current = 50.f;
    rig.w.StepPhysics(60);
    EXPECT_FLOAT_EQ(rig.stat.Current, 50.f);
    // The refresh timer is made only when there is something to regenerate.
    EXPECT_EQ(rig.stat.slowUpdateProc, nullptr);
    EXPECT_EQ(rig.display->refreshes, 0);
}

TEST(CharacterStat, ACopyRegeneratesOnItsOwnAfterTheOriginalIsGone) {
    Engine::Testing::World w;
    auto* owner = w.Create("Owner")->AddComponent<Regenerating>();
    CharacterStat copy;
    {
        // Kept in a block of its own, so that the original is destroyed before the copy takes its
        // first step.
        auto original = std::make_unique<CharacterStat>("Stamina", 100.f, 5.f);
        original->Current = 10.f;
        owner->stat = original.get();
        w.StepPhysics(3); // the original's refresh timer exists now
        // Copied while the original's timer is live, the case in which a copy could go on
        // depending on the original.
        copy = *original;
    }
    // The component still points at the destroyed original, so this has to come before the next
    // step.
    owner->stat = &copy;
    w.StepPhysics(50);
    // Three steps took the original from 10 to 10.3 before the copy; 50 more at 0.1 add 5, which
    // gives 15.3.
    EXPECT_NEAR(copy.Current, 10.3f + 5.f, 1e-3f);
    // The copy has a refresh timer although the original, and whatever it held, is gone.
    ASSERT_NE(copy.slowUpdateProc, nullptr);
}

} // namespace
