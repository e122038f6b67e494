// A child process flushes its profile in a loop and is killed with SIGKILL at random moments; after
// each kill the profile must load with no error beyond the keys listed ahead of their values, and hold
// every value the child reported flushed.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/persist/Paths.h"
#include "tests/core/profile/ProfileFixture.h"

extern char** environ;

namespace {

constexpr int kRuns = 20;

bool ReadUntilNewline(int fd, std::string& out) {
    char buffer[4096];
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

// The last complete line's number (a line cut by the kill is not a report).
int LastReported(const std::string& output) {
    int last = 0;
    size_t start = 0;
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        last = std::max(last, std::stoi(output.substr(start, end - start)));
    return last;
}

} // namespace

TEST(ProfileKill, EveryFlushedValueSurvivesSigkillDuringFlushes) {
    using Game::BaseProfile;
    const auto folder = Engine::Testing::MakeTempFolder("vantage-profile-kill");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 60000);

    const std::string child = PROFILE_CHILD_PATH;
    const std::string folderArg = folder.string();
    int previous = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        char* argv[] = {const_cast<char*>(child.c_str()), const_cast<char*>(folderArg.c_str()), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, child.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        ASSERT_EQ(spawned, 0) << "cannot start " << child;

        std::string output;
        const bool started = ReadUntilNewline(fds[0], output);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ReadAll(fds[0], output);
        close(fds[0]);
        ASSERT_TRUE(started) << "the child exited before its first flush";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        const int reported = LastReported(output);
        ASSERT_GT(reported, previous) << "the child made no progress";

        // Load the profile as the next start would.
        Engine::LogCapture capture;
        Engine::Paths::SetProfileFolder(folder);
        BaseProfile::ResetState();
        Game::ResetSettings();
        BaseProfile::Load();
        // A background flush lists its new keys at once and writes their values later: a kill in
        // between leaves listed keys without values, which the load reports and reads as defaults.
        // Nothing else may be wrong.
        for (const Engine::LogEntry& e : capture.Entries()) {
            if (e.level == Engine::LogLevel::Error) {
                EXPECT_EQ(e.message.rfind("BaseProfile: Error loading value with key = ", 0), 0u) << e.message;
            }
        }
        const int counter = BaseProfile::GetValue<int32_t>("counter");
        // The child may have committed one more flush than it got to report.
        ASSERT_GE(counter, reported);
        ASSERT_LE(counter, reported + 1);
        int wrong = 0;
        for (int k = 0; k < 50; ++k)
            if (BaseProfile::GetValue<int32_t>("k" + std::to_string(k)) != counter) ++wrong;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(BaseProfile::GetValue<std::string>("text"),
                  "value-" + std::to_string(counter) + " \xE4\xB8\xAD");
        EXPECT_EQ(*BaseProfile::ResolveArray<int32_t>("arr"),
                  std::vector<int32_t>(static_cast<size_t>(counter % 4 + 1), counter));
        previous = counter;
        BaseProfile::ResetState();
        Game::ResetSettings();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    Engine::Paths::SetProfileFolder({});
    std::filesystem::remove_all(folder);
}
