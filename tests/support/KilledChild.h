#pragma once
// Starts a child process that reports progress one line at a time on stdout, kills it with SIGKILL at
// a chosen moment after its first report, and collects what it wrote: the kill-during-save tests.
#include <chrono>
#include <string>
#include <vector>

namespace Engine::Testing {

struct KilledChild {
    bool spawned = false; // false: the child could not be started
    bool started = false; // it wrote a whole first line before the kill
    int status = 0;       // as waitpid gives it
    std::string output;   // everything it wrote
};

// argv[0] is the program's path.
KilledChild RunAndKill(const std::vector<std::string>& argv, std::chrono::microseconds delayAfterFirstLine);

// The largest number on a complete line (a line cut by the kill is not a report); 0 without one.
int LastReported(const std::string& output);

} // namespace Engine::Testing
