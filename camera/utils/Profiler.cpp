/*
 * Times code by name with a steady clock, which does not jump when the system time is changed.
 * Starting, stopping and reporting share one table that lasts for the whole program, and a report
 * can be taken while a stopwatch still runs.
 */
#include "camera/utils/Profiler.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace Game {

namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
    Clock::time_point started{};
    Clock::duration elapsed{};
    bool running = false;
    Clock::duration Elapsed() const { return running ? elapsed + (Clock::now() - started) : elapsed; }
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
std::vector<std::pair<std::string, Stopwatch>>& Table() {
    static std::vector<std::pair<std::string, Stopwatch>> table;
    return table;
}

// The pointer holds only until the table next grows or is cleared, so use it at once.
Stopwatch* Find(const std::string& key) {
    for (auto& [k, s] : Table())
        if (k == key) return &s;
    return nullptr;
}

} // namespace

void Profiler::Start(const std::string& key) {
    Stopwatch* s = Find(key);
    if (!s) s = &Table().emplace_back(key, Stopwatch{}).second;
    s->elapsed = {};
    s->started = Clock::now();
    s->running = true;
}

void Profiler::Stop(const std::string& key) {
    Stopwatch* s = Find(key);
    if (!s) throw std::logic_error("Profiler: no stopwatch " + key);
    // A second Stop without a new Start adds nothing, and the first reading stays.
    if (s->running) s->elapsed += Clock::now() - s->started;
    s->running = false;
}

std::vector<std::string> Profiler::GetResults() {
    std::vector<std::string> lines;
    for (const auto& [key, s] : Table()) {
        const auto e = s.Elapsed();
        // Both figures give the whole time, cut down to a full unit: 1.9996 ms prints as 1 [ms] |
        // 1999 [us].
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(e).count();
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(e).count();
        lines.push_back(key + " " + std::to_string(ms) + " [ms] | " + std::to_string(us) + " [us]");
    }
    return lines;
}

// Stop throws for the old keys after this, until they are started again.
void Profiler::Clear() {
    Table().clear();
}

} // namespace Game
