/*
 * Checks time arithmetic on 64-bit tick counts and the screen ratio helpers. The current time is
 * passed in as an argument, so the cases need no waiting and give the same result on each run.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "core/utils/ScreenUtils.h"
#include "core/utils/TimeManager.h"

namespace {

namespace TM = Game::TimeManager;
constexpr int64_t kSecond = TM::kTicksPerSecond;

TEST(TimeManager, CooldownsCountWholeSecondsTowardZero) {
    const int64_t start = TM::NowFileTime();
    struct Case {
        double after;
        bool onCooldown;
        int remaining;
    };
    // The remainder is cut toward zero: at 59.5 s the 0.5 left reads as 0 while the cooldown still
    // holds, and at 61.5 s the -1.5 reads as -1. A remainder of 0 therefore does not prove that
    // the cooldown is over.
    const Case cases[] = {
        {0, true, 60}, {1, true, 59}, {59.5, true, 0}, {60, false, 0}, {61.5, false, -1}, {62, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        const int64_t now = start + static_cast<int64_t>(c.after * kSecond);
        EXPECT_EQ(TM::OnCoolDown(start, 60, now), c.onCooldown);
        EXPECT_EQ(TM::RemainingCooldawn(start, 60, now), c.remaining);
    }
}

// A file time for a local calendar moment.
int64_t LocalFileTime(int year, int month, int day, int hour) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    // mktime counts from 1970 and file times from 1601, so the seconds between them are added
    // before scaling to ticks.
    return (static_cast<int64_t>(std::mktime(&tm)) + 11'644'473'600LL) * kSecond;
}

TEST(TimeManager, ANewDayStartsAtLocalMidnight) {
    const int64_t now = LocalFileTime(2024, 3, 10, 9);
    EXPECT_FALSE(TM::AnotherDay(LocalFileTime(2024, 3, 10, 0), now));
    EXPECT_FALSE(TM::AnotherDay(now, now));
    EXPECT_TRUE(TM::AnotherDay(LocalFileTime(2024, 3, 9, 23), now));
    EXPECT_TRUE(TM::AnotherDay(LocalFileTime(2023, 12, 31, 12), now));
    EXPECT_TRUE(TM::AnotherDay(0, now)); // never stored
    // A stored day later than now, as after the clock is set back, does not count as a new day.
    EXPECT_FALSE(TM::AnotherDay(LocalFileTime(2024, 3, 11, 1), now));
}

TEST(ScreenUtils, RatiosAgainstTheReferenceScreen) {
    EXPECT_FLOAT_EQ(Game::ScreenUtils::ScaleRatio(1920, 1080), 1.f);
    EXPECT_FLOAT_EQ(Game::ScreenUtils::DpxRatio(320.f), 2.f);
    // A density of 0 falls back to a ratio of 1 instead of scaling everything to nothing.
    EXPECT_FLOAT_EQ(Game::ScreenUtils::DpxRatio(0.f), 1.f);
}

} // namespace
