#pragma once
// The soak run: seeded random play (walking, sprinting, jumping, looking) through the input layer for
// the whole run, and the process's resident memory reported at intervals of game time, with a verdict
// on its growth after warm-up at the end.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input/InputScript.h"

namespace Vantage {

// The same seed gives the same play.
Engine::InputScript SoakInputScript(uint32_t seed, double seconds);

// This process's resident set in bytes; 0 when the system does not say.
size_t ResidentBytes();

class SoakMonitor {
public:
    // Memory is sampled every `reportSeconds` of game time of a run of `runSeconds`.
    SoakMonitor(double runSeconds, double reportSeconds);

    // After each frame: logs a line at every interval.
    void AfterFrame(double gameTime, int frame);
    // Logs the summary; an error line when memory kept growing after warm-up.
    void Finish();

private:
    struct Sample {
        double time;
        size_t bytes;
    };
    double runSeconds_;
    double reportSeconds_;
    double nextReport_;
    std::vector<Sample> samples_;
};

} // namespace Vantage
