/*
 * Shared ending and score formatting for the benchmarks.
 */
#include "core/startup/PerformanceTest.h"

#include <cstdio>

namespace Game {

void PerformanceTest::CallEndTestingEvent(float result, PerformanceTest* test) {
    // Set before the event, so handlers already see the test as ended.
    IsEnd = true;
    if (EndTestingEvent.Count() > 0) EndTestingEvent.Raise(result, test);
}

std::string PerformanceTest::ScoreText(float score) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(score));
    return buffer;
}

} // namespace Game
