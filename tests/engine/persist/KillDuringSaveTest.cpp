// A child process saves in a loop and is killed with SIGKILL at random moments; after each kill
// the store must open cleanly and hold, intact, at least every value the child reported saved.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/persist/SettingsStore.h"
#include "engine/platform/Log.h"
#include "tests/engine/persist/TempFolder.h"
#include "tests/support/KilledChild.h"

namespace {

constexpr int kRuns = 30;
constexpr int kKeysPerSave = 1000;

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
        const Engine::Testing::KilledChild c =
            Engine::Testing::RunAndKill({child, folderArg, keysArg}, std::chrono::microseconds(delayMicros(random)));
        ASSERT_TRUE(c.spawned) << "cannot start " << child;
        ASSERT_TRUE(c.started) << "the child exited before its first save";
        ASSERT_TRUE(WIFSIGNALED(c.status) && WTERMSIG(c.status) == SIGKILL) << "child status " << c.status;

        const int reported = Engine::Testing::LastReported(c.output);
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
