// A child process flushes its profile in a loop and is killed with SIGKILL at random moments; after
// each kill the profile must load with no error beyond the keys listed ahead of their values, and hold
// every value the child reported flushed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/persist/Paths.h"
#include "tests/core/profile/ProfileFixture.h"
#include "tests/support/KilledChild.h"

namespace {

constexpr int kRuns = 20;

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
        const Engine::Testing::KilledChild c =
            Engine::Testing::RunAndKill({child, folderArg}, std::chrono::microseconds(delayMicros(random)));
        ASSERT_TRUE(c.spawned) << "cannot start " << child;
        ASSERT_TRUE(c.started) << "the child exited before its first flush";
        ASSERT_TRUE(WIFSIGNALED(c.status) && WTERMSIG(c.status) == SIGKILL) << "child status " << c.status;
        const int reported = Engine::Testing::LastReported(c.output);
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
