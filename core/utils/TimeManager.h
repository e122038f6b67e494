#pragma once
// Cooldown and new-day tests on stored file times (100 ns ticks since 1601-01-01 UTC). Each test also
// takes "now" explicitly, so callers and tests can supply their own clock.
#include <cstdint>

namespace Game::TimeManager {

inline constexpr int64_t kTicksPerSecond = 10'000'000;

int64_t NowFileTime();

bool OnCoolDown(int64_t cdStartTime, int64_t cooldown, int64_t now);
bool OnCoolDown(int64_t cdStartTime, int64_t cooldown);
// Whole seconds left, truncated toward zero: negative once the cooldown is over.
int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown, int64_t now);
int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown);
// Today's local date is later than the local date of the stored moment.
bool AnotherDay(int64_t cdStartTime, int64_t now);
bool AnotherDay(int64_t cdStartTime);

} // namespace Game::TimeManager
