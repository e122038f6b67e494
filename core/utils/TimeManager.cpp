/*
 * Compares stored moments with a current time, both in 100 ns ticks, while cooldown lengths are in
 * seconds. Overloads without "now" read the system clock and pass it on.
 */
#include "core/utils/TimeManager.h"

#include <chrono>
#include <ctime>
#include <tuple>

namespace Game::TimeManager {

namespace {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr int64_t kEpochDifference = 11'644'473'600LL;

std::tuple<int, int, int> LocalDate(int64_t fileTime) {
    // Floor division: file times before 1970 are negative Unix times.
    int64_t seconds = fileTime / kTicksPerSecond;
    // Division truncates toward zero: -1 tick gives 0 with remainder -1, so the step down makes it
    // second -1.
    if (fileTime % kTicksPerSecond < 0) --seconds;
    std::time_t t = static_cast<std::time_t>(seconds - kEpochDifference);
    std::tm local{};
    // A failed conversion gives a date that sorts before any real one since 1900, as tm_year
    // counts from there.
    if (!localtime_r(&t, &local)) return {0, 0, 0};
    return {local.tm_year, local.tm_mon, local.tm_mday};
}

} // namespace

int64_t NowFileTime() {
    using namespace std::chrono;
    const int64_t ticks = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return ticks + kEpochDifference * kTicksPerSecond;
}

bool OnCoolDown(int64_t cdStartTime, int64_t cooldown, int64_t now) {
    // The end itself is already off cooldown: a cooldown of 5 ends exactly 50,000,000 ticks after
    // the start.
    return now < cdStartTime + cooldown * kTicksPerSecond;
}
bool OnCoolDown(int64_t cdStartTime, int64_t cooldown) {
    return OnCoolDown(cdStartTime, cooldown, NowFileTime());
}

int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown, int64_t now) {
    // In the last second this gives 0 while OnCoolDown is still true: 5,000,000 ticks left
    // truncate to 0.
    return static_cast<int>((cdStartTime + cooldown * kTicksPerSecond - now) / kTicksPerSecond);
}
int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown) {
    return RemainingCooldawn(cdStartTime, cooldown, NowFileTime());
}

bool AnotherDay(int64_t cdStartTime, int64_t now) {
    // Tuples compare year, then month, then day, so a clock set back to an earlier date gives
    // false.
    return LocalDate(now) > LocalDate(cdStartTime);
}
bool AnotherDay(int64_t cdStartTime) {
    return AnotherDay(cdStartTime, NowFileTime());
}

} // namespace Game::TimeManager
