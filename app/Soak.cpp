/*
 * Builds a random input script from a seed and judges whether memory keeps growing during the run.
 * SoakInputScript makes all events up front, so the play depends on nothing but the seed and the
 * length. SoakMonitor samples the resident memory as game time passes its report points, and
 * Finish compares an early group of samples with a late one. Finish belongs after the last frame
 * and gives its verdict as a log line, not as a result.
 */
#include "app/Soak.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace Vantage {
namespace {

// Warm-up (loading, pools filling, the allocator settling) is left out of the verdict.
constexpr double kLongestWarmUp = 120;
// Growth below this many bytes, or this share of the memory after warm-up, is noise.
constexpr double kNoiseBytes = 32.0 * 1024 * 1024;
constexpr double kNoiseShare = 0.08;

double Megabytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

std::string Mb(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", Megabytes(bytes));
    return text;
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", s);
    return text;
}

// Uniform in [lo, hi), from the engine's raw bits so that a seed plays the same on every library.
class Dice {
public:
    explicit Dice(uint32_t seed) : bits_(seed) {}
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * (static_cast<double>(bits_()) / 4294967296.0);
    }
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    std::mt19937 bits_;
};

// Needs at least one value. It sorts its own copy, so the caller's order by time is kept; with an
// even count it takes the upper of the middle two.
double MedianBytes(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

Engine::InputScript SoakInputScript(uint32_t seed, double seconds) {
    using Json = nlohmann::json;
    Dice dice(seed);
    Json events = Json::array();
    auto axis = [&](double t, const char* name, double value) {
        events.push_back({{"t", t}, {"axis", name}, {"value", value}});
    };
    auto button = [&](double t, const char* name, bool down) {
        events.push_back({{"t", t}, {"button", name}, {"down", down}});
    };
    // Spells of one kind of play, each setting every control it uses.
    for (double t = 1.0; t < seconds;) {
        // The order of the dice calls is part of what a seed means: adding, removing or moving one
        // changes the events after it. The last spell is cut to end with the run.
        const double length = std::min(dice.Uniform(0.5, 4.0), seconds - t);
        const bool moving = dice.Chance(0.8);
        axis(t, "Vertical", moving ? dice.Uniform(0.3, 1.0) : 0.0);
        axis(t, "Horizontal", moving ? dice.Uniform(-0.6, 0.6) : 0.0);
        button(t, "Sprint", moving && dice.Chance(0.3));
        const bool looking = dice.Chance(0.5);
        axis(t, "Horizontal_R", looking ? dice.Uniform(-1.0, 1.0) : 0.0);
        axis(t, "Vertical_R", looking ? dice.Uniform(-0.3, 0.3) : 0.0);
        for (int jumps = dice.Chance(0.3) ? 1 + static_cast<int>(dice.Uniform(0, 2)) : 0; jumps > 0;
             --jumps) {
            // A jump is held for 0.1 s. In a spell of 2 s starting at 10 the press falls between
            // 10 and 11.85 and the release comes by 11.95; a spell shorter than 0.15 s has its
            // press at the start.
            const double at = t + dice.Uniform(0.0, std::max(0.0, length - 0.15));
            button(at, "Jump", true);
            button(at + 0.1, "Jump", false);
        }
        t += length;
    }
    // Lets go of the controls at the end, so the last spell's values do not stay held.
    for (const char* name : {"Vertical", "Horizontal", "Horizontal_R", "Vertical_R"})
        axis(seconds, name, 0.0);
    button(seconds, "Sprint", false);
    return Engine::InputScript::FromJson(events, "soak input (seed " + std::to_string(seed) + ")");
}

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    // The second number is resident pages, not bytes: 50000 pages of 4096 bytes are 195.3 MB.
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

SoakMonitor::SoakMonitor(double runSeconds, double reportSeconds)
    : runSeconds_(runSeconds), reportSeconds_(reportSeconds), nextReport_(reportSeconds) {}

void SoakMonitor::AfterFrame(double gameTime, int frame) {
    // Rounding may leave the game time just under the due time; the small allowance keeps the
    // sample from slipping to the next frame.
    if (gameTime + 1e-6 < nextReport_) return;
    // Steps from the due time, not from gameTime, so a late frame does not shift the later
    // samples.
    nextReport_ += reportSeconds_;
    const size_t bytes = ResidentBytes();
    samples_.push_back({gameTime, bytes});
    Engine::Log::Info("soak: " + Seconds(gameTime) + " of game time, frame " + std::to_string(frame) +
                      ", resident " + Mb(static_cast<double>(bytes)));
}

void SoakMonitor::Finish() {
    const double warmUp = std::min(kLongestWarmUp, runSeconds_ / 4);
    std::vector<double> after;
    double highest = 0;
    for (const Sample& s : samples_)
        if (s.time > warmUp) {
            after.push_back(static_cast<double>(s.bytes));
            highest = std::max(highest, after.back());
        }
    // Six samples make each third at least two long. A 600 s run sampled every 60 s has a warm-up
    // of 120 s, which leaves the samples from 180 to 600: eight, so two from each end are
    // compared.
    if (after.size() < 6) {
        Engine::Log::Info("soak: too few memory samples after warm-up for a verdict");
        return;
    }
    // The first and the last third after warm-up, each by its median: single spikes do not count.
    const size_t third = after.size() / 3;
    const double start = MedianBytes({after.begin(), after.begin() + static_cast<long>(third)});
    const double end = MedianBytes({after.end() - static_cast<long>(third), after.end()});
    const double growth = end - start;
    const std::string summary = "resident memory after warm-up (" + Seconds(warmUp) + ") " + Mb(start) +
                                ", at the end " + Mb(end) + ", highest " + Mb(highest) + " (" +
                                (growth >= 0 ? "+" : "") + Mb(growth) + ")";
    // The larger limit counts: from 300 MB, 8% is 24 MB, so the 32 MB floor applies; from 1000 MB
    // it takes more than 80 MB of growth.
    if (growth > std::max(kNoiseBytes, kNoiseShare * start))
        Engine::Log::Error("soak: " + summary + ": it kept growing");
    else
        Engine::Log::Info("soak: " + summary + ": flat");
}

} // namespace Vantage
