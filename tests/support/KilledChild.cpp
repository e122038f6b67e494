/*
 * One pipe carries everything the child reports. The parent waits on it for the first line, sleeps
 * for the chosen delay, kills the child and then drains what is left. LastReported then reduces
 * that text to one number for the test to compare with.
 */
#include "tests/support/KilledChild.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

extern char** environ;

namespace Engine::Testing {
namespace {

// Reads until a whole line has arrived; false when the pipe closes first.
bool ReadUntilNewline(int fd, std::string& out) {
    char buffer[4096];
    // One read may bring part of a line or several lines, so out can already hold more than the
    // first line on return.
    while (out.find('\n') == std::string::npos) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

void ReadAll(int fd, std::string& out) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        out.append(buffer, static_cast<size_t>(n));
    }
}

} // namespace

KilledChild RunAndKill(const std::vector<std::string>& argv, std::chrono::microseconds delayAfterFirstLine) {
    KilledChild result;
    int fds[2];
    // With no program or no pipe, the result goes back with spawned still false.
    if (argv.empty() || pipe(fds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end, or ReadAll would never see the end of the pipe and
    // would hang.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return result;
    }
    result.spawned = true;
    result.started = ReadUntilNewline(fds[0], result.output);
    std::this_thread::sleep_for(delayAfterFirstLine);
    kill(pid, SIGKILL);
    waitpid(pid, &result.status, 0);
    // What the child wrote before it died stays in the pipe and can still be read.
    ReadAll(fds[0], result.output);
    close(fds[0]);
    return result;
}

int LastReported(const std::string& output) {
    int last = 0;
    size_t start = 0;
    // Only text up to a line feed counts: "3\n7\n12" gives 7, as 12 was cut off. A complete line
    // that does not begin with a number makes stoi throw.
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        last = std::max(last, std::stoi(output.substr(start, end - start)));
    return last;
}

} // namespace Engine::Testing
