/*
 * Starts the game as a separate process and checks which scenes it loads, from the log it printed.
 * The first test runs it twice on one profile folder, so what the first run stores decides what
 * the second does; the other asks for a scene by name on a fresh profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunOutput.h"
#include "core/profile/ZarvoSerializier.h"

using namespace Vantage::Testing;

namespace {

// Enough frames of 0.05 s for the detection (4 s) and the loader's count (about 1.5 s).
constexpr const char* kFirstRunArgs = "--frames 200 --frame-seconds 0.05";

} // namespace

TEST(Startup, FirstRunDetectsOnceAndLaterRunsStayInTheMenu) {
    auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-startup");

    // 200 frames of 0.05 s make 10 s of game time, well over the roughly 5.5 s needed.
    GameRun first = RunHeadless(kFirstRunArgs, profile);
    std::string log = ReadLog(profile);
    ASSERT_EQ(first.exitCode, 0) << log;
    EXPECT_EQ(ScenesLoaded(log), (std::vector<std::string>{"Menu", "PerformanceDetecting", "Menu"})) << log;
    for (const char* line : {"动画完成，开始加载", "继续加载进度", "主界面加载完成"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // Compares the stored text itself, so a change in the serialized form fails too; a missing key
    // gives nullopt, which never equals it.
    EXPECT_EQ(StoredText(profile, "v1_3_PerformanceDetected"),
              Game::GlobalComponent::ZarvoSerializier::JSONSerialize(true));

    // The profile must not be cleared before this run, since it holds the stored flag.
    GameRun second = RunHeadless(kFirstRunArgs, profile);
    log = ReadLog(profile);
    ASSERT_EQ(second.exitCode, 0) << log;
    EXPECT_EQ(ScenesLoaded(log), std::vector<std::string>{"Menu"}) << log;
    std::filesystem::remove_all(profile);
}

TEST(Startup, TheGameSceneRunsWhenAskedFor) {
    auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-startup");
    GameRun run = RunHeadless("--frames 20 --scene Game", profile);
    std::string log = ReadLog(profile);
    ASSERT_EQ(run.exitCode, 0) << log;
    EXPECT_EQ(ScenesLoaded(log), std::vector<std::string>{"Game"}) << log;
    std::filesystem::remove_all(profile);
}
