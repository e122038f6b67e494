// A child process saves in a loop and is killed with SIGKILL at random moments; after each kill
// the store must open cleanly and hold, intact, at least every value the child reported saved.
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

#include "engine/persist/SettingsStore.h"
#include "engine/platform/Log.h"
#include "tests/engine/persist/TempFolder.h"

extern char** environ;

namespace {

constexpr int kRuns = 30;
constexpr int kKeysPerSave = 1000;

// Reads until a whole line has arrived; false when the pipe closes first.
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

TEST(SettingsStoreKill, EverySavedValueSurvivesSigkillAtRandomMoments) {
    PersistTest::TempFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 40000);

    const std::string child = PERSIST_CHILD_PATH;
    const std::string folderArg = folder.path().string();
    const std::string keysArg = std::to_string(kKeysPerSave);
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
        char* argv[] = {const_cast<char*>(child.c_str()), const_cast<char*>(folderArg.c_str()),
                        const_cast<char*>(keysArg.c_str()), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, child.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        ASSERT_EQ(spawned, 0) << "cannot start " << child;

        // Kill at a random moment after the first completed save of this run.
        std::string output;
        const bool started = ReadUntilNewline(fds[0], output);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ReadAll(fds[0], output);
        close(fds[0]);
        ASSERT_TRUE(started) << "the child exited before its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        const int reported = LastReported(output);
        ASSERT_GT(reported, previous) << "the child made no progress";

        Engine::LogCapture capture;
        auto store = Engine::SettingsStore::Open(folder.path());
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
        const int counter = store->GetInt("counter", -1);
        // The child may have completed one more save than it got to report.
        ASSERT_GE(counter, reported);
        ASSERT_LE(counter, reported + 1);
        // One save is one transaction: every key holds the counter's value.
        int wrong = 0;
        for (int k = 0; k < kKeysPerSave; ++k)
            if (store->GetInt("k" + std::to_string(k), -1) != counter) ++wrong;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(store->GetFloat("half", -1.f), static_cast<float>(counter) * 0.5f);
        EXPECT_EQ(store->GetString("text"), "value-" + std::to_string(counter));
        EXPECT_EQ(store->Keys().size(), static_cast<size_t>(kKeysPerSave + 3));
        previous = counter;
    }
    // Nothing was ever taken for corrupt.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}
