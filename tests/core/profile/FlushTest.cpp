/*
 * Checks how changed profile values reach the settings store. An immediate flush writes before it
 * returns; a background flush hands its values to a writer, which queues the writes and a closing
 * commit for the main-thread executer to run as frames step. So the tests call WaitForWriter
 * before they look at the queue, and Drain before they look at the rows. BaseProfile and the
 * settings are static state: ProfileWorld resets them for each test, and Restart reloads them to
 * show what was really committed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/core/profile/ProfileFixture.h"

namespace {

using Game::BaseProfile;
using ProfileTest::ProfileWorld;

// Counts only whether a row exists, not its value, so a caller must delete old rows first to see
// new writes arrive.
int WrittenOf(const std::vector<std::string>& keys) {
    int n = 0;
    for (const auto& k : keys)
        n += Game::Settings().HasKey("v1_3_" + k) ? 1 : 0;
    return n;
}

TEST(ProfileFlush, BackgroundWritesSpreadOverFramesInOrderOfFirstChangeWithOneCommit) {
    ProfileWorld p;
    std::vector<std::string> keys;
    for (int i = 0; i < 10; ++i)
        keys.push_back("key" + std::to_string(i));
    for (const auto& k : keys)
        BaseProfile::StoreValue(int32_t{1}, k);
    BaseProfile::StoreValue(int32_t{2}, "key3"); // stored twice: written once, with the later value
    BaseProfile::MainThreadSerialize();
    for (const auto& k : keys)
        BaseProfile::StoreValue(int32_t{3}, k);
    // Without this the rows of the first flush would count as written before any frame ran.
    for (const auto& k : keys)
        Game::Settings().DeleteKey("v1_3_" + k);
    // Commits the deletions, so they are not among the changes pending at the end.
    Game::Settings().Save();

    BaseProfile::ParallelThreadSerialize();
    EXPECT_FLOAT_EQ(BaseProfile::RemainingCooldawn(), 3.f);
    BaseProfile::WaitForWriter();
    // Ten value writes and one commit.
    EXPECT_EQ(p.executer->QueuedCount(), 11u);
    std::vector<int> written;
    for (int f = 0; f < 3; ++f) {
        p.w.Step(1);
        written.push_back(WrittenOf(keys));
        // In order: a key is written only once every key changed before it is.
        for (int i = 1; i < 10; ++i) {
            if (Game::Settings().HasKey("v1_3_" + keys[static_cast<size_t>(i)])) {
                EXPECT_TRUE(Game::Settings().HasKey("v1_3_" + keys[static_cast<size_t>(i - 1)]));
            }
        }
    }
    // Five writes run in each of the first two frames, and the third is left for the commit.
    EXPECT_EQ(written, (std::vector<int>{5, 10, 10}));
    EXPECT_EQ(Game::Settings().PendingChanges(), 0u); // the commit ran in the third frame
    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("key3"), 3);
}

TEST(ProfileFlush, AnEmptyFlushStillCommitsAndLeavesTheDirectoryAlone) {
    ProfileWorld p;
    BaseProfile::ParallelThreadSerialize();
    BaseProfile::WaitForWriter();
    // Only the commit is queued: with no new keys the directory is not written either.
    EXPECT_EQ(p.executer->QueuedCount(), 1u);
    p.Drain();
    EXPECT_FALSE(Game::Settings().HasKey("v1_3_SomeKeyLength"));
}

TEST(ProfileFlush, NewKeysAreAppendedToTheDirectory) {
    ProfileWorld p;
    for (int i = 0; i < 7; ++i)
        BaseProfile::StoreValue(i, "old" + std::to_string(i));
    BaseProfile::MainThreadSerialize();
    for (const char* key : {"a", "b", "c"})
        BaseProfile::StoreValue(true, key);
    BaseProfile::ParallelThreadSerialize();
    // Indexes 0 to 6 hold the old keys, so the new ones take 7 to 9.
    EXPECT_EQ(p.DirectoryLength(), 10); // pushed at once, before the values land
    EXPECT_EQ(p.DirectoryEntry(7), "a");
    EXPECT_EQ(p.DirectoryEntry(8), "b");
    EXPECT_EQ(p.DirectoryEntry(9), "c");
    p.Drain();
}

TEST(ProfileFlush, AnImmediateFlushWritesAtOnceAndAQueuedOlderWriteIsSkipped) {
    ProfileWorld p;
    BaseProfile::StoreValue(int32_t{1}, "K");
    BaseProfile::StoreValue(int32_t{1}, "Cleared");
    BaseProfile::ParallelThreadSerialize();
    BaseProfile::WaitForWriter(); // both writes wait in the queue
    BaseProfile::StoreValue(int32_t{2}, "K");
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(p.Stored("K"), R"({"$content":2,"$type":"int"})");
    EXPECT_FLOAT_EQ(BaseProfile::RemainingCooldawn(), 3.f);
    BaseProfile::ClearValue("Cleared");
    // The queue still holds K with 1 and a value for Cleared; running it must neither overwrite
    // the newer 2 nor bring the removed row back.
    p.Drain();
    EXPECT_EQ(p.Stored("K"), R"({"$content":2,"$type":"int"})");
    EXPECT_FALSE(Game::Settings().HasKey("v1_3_Cleared"));
    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("K"), 2);
    EXPECT_FALSE(BaseProfile::HasKey("Cleared"));
}

// Storing a value of this enum works, but the flush cannot encode it.
enum class NoNames { Value };

TEST(ProfileFlush, AValueThatFailsToEncodeIsRetriedWhileTheOthersAreWritten) {
    const std::vector<std::pair<std::string, std::function<void(ProfileWorld&)>>> flushes = {
        {"immediate", [](ProfileWorld&) { BaseProfile::MainThreadSerialize(); }},
        {"background",
         [](ProfileWorld& p) {
             BaseProfile::ParallelThreadSerialize();
             p.Drain();
         }},
    };
    for (const auto& [name, flush] : flushes) {
        SCOPED_TRACE(name);
        ProfileWorld p;
        BaseProfile::StoreValue(int32_t{10}, "Money");
        BaseProfile::StoreValue(NoNames::Value, "Broken");
        BaseProfile::StoreValue(std::string("x"), "Name");
        flush(p);
        EXPECT_TRUE(p.w.log.Contains("Serialization goes wrong", Engine::LogLevel::Error));
        EXPECT_EQ(p.Stored("Money"), R"({"$content":10,"$type":"int"})");
        EXPECT_EQ(p.Stored("Name"), R"({"$content":"x","$type":"string"})");
        // Only the failed key stays among the changes, so the next flush tries it again without
        // rewriting the others.
        EXPECT_EQ(BaseProfile::ListOfChanges(), std::vector<std::string>{"Broken"});
        BaseProfile::StoreValue(int32_t{7}, "Broken");
        flush(p);
        EXPECT_EQ(p.Stored("Broken"), R"({"$content":7,"$type":"int"})");
        EXPECT_TRUE(BaseProfile::ListOfChanges().empty());
    }
}

TEST(ProfileFlush, WithoutAQueueBackgroundFlushesKeepTheirChangesAndImmediateOnesWrite) {
    ProfileWorld p;
    // Destroys the queue's component, so p.executer must not be used after the step and Drain
    // cannot be called here.
    p.w.scene().Destroy(&p.executer->gameObject());
    p.w.Step(1);
    BaseProfile::StoreValue(int32_t{1}, "K");
    BaseProfile::ParallelThreadSerialize();
    EXPECT_TRUE(p.w.log.Contains("Serialization goes wrong", Engine::LogLevel::Error));
    EXPECT_EQ(BaseProfile::ListOfChanges(), std::vector<std::string>{"K"});
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(p.Stored("K"), R"({"$content":1,"$type":"int"})");
}

TEST(ProfileFlush, TheExecutorLoadsOnceAndFlushesEveryThreeSecondsOfPhysics) {
    ProfileWorld p;
    BaseProfile::StoreValue(int32_t{4}, "Early");
    BaseProfile::MainThreadSerialize();
    // Forgets the value in memory, so that reading 4 below proves the executor loaded it.
    BaseProfile::ResetState();
    p.w.Create("profile")->AddComponent<Game::BaseProfileExecutor>();
    EXPECT_TRUE(Game::BaseProfileExecutor::awaken);
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Early"), 4);
    BaseProfile::StoreValue(int32_t{5}, "Late");
    // The two counts put a physics step at about 0.02 s: 148 steps make 2.96 s and 151 make 3.02
    // s.
    p.w.StepPhysics(148);
    EXPECT_EQ(BaseProfile::ListOfNewKeys().size(), 1u);
    p.w.StepPhysics(3);
    EXPECT_TRUE(BaseProfile::ListOfNewKeys().empty()); // the flush ran at 3 s
    EXPECT_GT(BaseProfile::RemainingCooldawn(), 2.95f);
    // A second executor neither loads nor stays, but doubles the countdown.
    BaseProfile::StoreValue(int32_t{6}, "Other");
    p.w.Create("second")->AddComponent<Game::BaseProfileExecutor>();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Other"), 6);
    // Counting twice as fast, 70 steps take 2.8 s off a countdown of more than 2.95 s, while 78
    // take 3.12 s and pass its end.
    p.w.StepPhysics(70);
    EXPECT_EQ(BaseProfile::ListOfNewKeys().size(), 1u);
    p.w.StepPhysics(8);
    EXPECT_TRUE(BaseProfile::ListOfNewKeys().empty());
    p.Drain();
    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Late"), 5);
}

TEST(ProfileFlush, QuitFocusLossAndPauseWriteEverythingAndWaitForTheWriter) {
    const std::vector<std::pair<std::string, std::function<void(Engine::Runtime&)>>> events = {
        {"quit", [](Engine::Runtime& r) { r.SendApplicationQuit(); }},
        {"focus lost", [](Engine::Runtime& r) { r.SendApplicationFocus(false); }},
        {"paused", [](Engine::Runtime& r) { r.SendApplicationPause(true); }},
    };
    for (const auto& [name, send] : events) {
        SCOPED_TRACE(name);
        ProfileWorld p;
        p.w.Create("profile")->AddComponent<Game::BaseProfileExecutor>();
        for (int i = 0; i < 20; ++i)
            BaseProfile::StoreValue(i, "queued" + std::to_string(i));
        BaseProfile::ParallelThreadSerialize(); // its writes still wait in the queue
        BaseProfile::StoreValue(std::string("late"), "Unflushed");
        send(p.w.runtime());
        // No frame is stepped after the event, so the handler itself must have emptied the queue.
        EXPECT_EQ(p.executer->QueuedCount(), 0u);
        p.Restart();
        EXPECT_EQ(BaseProfile::GetValue<int32_t>("queued19"), 19);
        EXPECT_EQ(BaseProfile::GetValue<std::string>("Unflushed"), "late");
    }
    // Regaining focus or resuming is no reason to write.
    ProfileWorld p;
    p.w.Create("profile")->AddComponent<Game::BaseProfileExecutor>();
    BaseProfile::StoreValue(int32_t{1}, "K");
    p.w.runtime().SendApplicationFocus(true);
    p.w.runtime().SendApplicationPause(false);
    // HasKey asks the store, so false means that nothing was written.
    EXPECT_FALSE(BaseProfile::HasKey("K"));
}

} // namespace
