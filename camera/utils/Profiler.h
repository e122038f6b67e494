#pragma once
// Named stopwatches for quick timing of camera code while tuning.
#include <string>
#include <vector>

namespace Game {

class Profiler {
public:
    // Restarts the key's stopwatch from zero (made on first use).
    static void Start(const std::string& key);
    // Throws std::logic_error for a key never started.
    static void Stop(const std::string& key);
    // One line per key in creation order: "key N [ms] | M [us]".
    static std::vector<std::string> GetResults();
    static void Clear();
};

} // namespace Game
