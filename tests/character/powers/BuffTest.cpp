// Timed buffs: stacking to the maximum, restarting or extending the time, stopping by themselves, and
// buffs that run until stopped.
#include <gtest/gtest.h>

#include "character/powers/BaseBuff.h"
#include "engine/time/Clock.h"
#include "tests/support/Harness.h"

namespace {

class CountingBuff : public Game::BaseBuff {
public:
    int stacksAdded = 0, cleared = 0;

protected:
    void AddStackEffect() override { ++stacksAdded; }
    void ClearStacksEffects() override { ++cleared; }
};

struct BuffRig {
    Engine::Testing::World w;
    CountingBuff* buff = w.Create("Hero")->AddComponent<CountingBuff>();
    double t0 = 0;
    BuffRig() {
        w.StepPhysics(50); // away from time 0, which reads as "no end time"
        t0 = Engine::Time::time();
    }
    // Runs until t0 + seconds.
    void At(float seconds) {
        while (Engine::Time::time() < t0 + seconds - 1e-4) w.StepPhysics(1);
    }
    // Runs on, returns the time since t0 at which the buff stopped (or -1).
    float StopTime(float limit) {
        while (buff->IsActive() && Engine::Time::time() < t0 + limit) w.StepPhysics(1);
        return buff->IsActive() ? -1.f : static_cast<float>(Engine::Time::time() - t0);
    }
};

TEST(Buff, StacksToTheMaximumAndRestartsOrExtendsItsTime) {
    struct Case {
        bool stackable;
        float expectedStop;
    } cases[] = {{false, 9.f}, {true, 15.f}};
    for (const Case& c : cases) {
        BuffRig r;
        r.buff->MaxStacks = 3;
        r.buff->EffectDuration = 5.f;
        r.buff->StackableDuration = c.stackable;
        for (float t : {0.f, 2.f, 4.f}) {
            r.At(t);
            r.buff->StartEffect();
        }
        EXPECT_EQ(r.buff->currStacks, 3);
        EXPECT_EQ(r.buff->stacksAdded, 3);
        EXPECT_NEAR(r.StopTime(20.f), c.expectedStop, 0.03f) << c.stackable;
        EXPECT_EQ(r.buff->currStacks, 0);
        EXPECT_EQ(r.buff->cleared, 1);
        EXPECT_FLOAT_EQ(r.buff->timeToStop, 0.f);
    }
}

TEST(Buff, AStartAtTheMaximumRenewsTheTimeWithoutAStack) {
    BuffRig r;
    r.buff->MaxStacks = 3;
    for (float t : {0.f, 2.f, 4.f, 6.f}) {
        r.At(t);
        r.buff->StartEffect();
    }
    EXPECT_EQ(r.buff->stacksAdded, 3);
    EXPECT_NEAR(r.StopTime(20.f), 11.f, 0.03f);
}

TEST(Buff, WithoutADurationItRunsUntilStopped) {
    BuffRig r;
    r.buff->EffectDuration = 0.f;
    r.buff->StartEffect();
    EXPECT_FLOAT_EQ(r.StopTime(30.f), -1.f);
    r.buff->StopEffect();
    EXPECT_FALSE(r.buff->IsActive());
}

} // namespace
