// What a player on a desktop meets: the menu's play button clicked with the mouse and tapped with a
// finger (the scripted events enter where a window's events enter), and the files a run is asked to
// write.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"

using namespace Vantage::Testing;

namespace {

std::string ReadLog(const std::filesystem::path& profile) {
    std::ifstream in(profile / "out.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ScenesLoaded(const std::filesystem::path& profile) {
    std::ifstream in(profile / "out.log");
    std::vector<std::string> scenes;
    const std::string marker = "Scene loaded: ";
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find(marker); at != std::string::npos) scenes.push_back(line.substr(at + marker.size()));
    return scenes;
}

// A first run: the menu passes through the performance detection and is back by about 6.3 s; the
// scripts press the play button at 8 s and the game scene has loaded well before 12 s.
void ExpectThePlayButtonStartsTheGame(const std::string& script) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-pointer");
    const GameRun run = RunHeadless("--frames 240 --frame-seconds 0.05 --input " + script, profile);
    EXPECT_EQ(run.exitCode, 0) << "see " << (profile / "out.log");
    EXPECT_EQ(ScenesLoaded(profile), (std::vector<std::string>{"Menu", "PerformanceDetecting", "Menu", "Game"}))
        << "see " << (profile / "out.log");
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(profile);
}

} // namespace

TEST(ClickAndTap, AMouseClickOnPlayStartsTheGame) {
    ExpectThePlayButtonStartsTheGame("input/scripts/menu-click-play.json");
}

TEST(ClickAndTap, ATapOnPlayStartsTheGame) {
    ExpectThePlayButtonStartsTheGame("input/scripts/menu-tap-play.json");
}

TEST(RunOutputs, AFileThatCannotBeWrittenIsNamedAndTheRunFails) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-outputs");
    const std::string missingFolder = (profile / "no-such-folder" / "shot.png").string();
    struct Case {
        std::string args;
        std::string mentions;
        int exitCode;
    } cases[] = {
        {"--screenshot '" + missingFolder + "'", "screenshot: cannot write " + missingFolder, 1},
        // The disk refuses the bytes only once they are flushed: that too is a failed write.
        {"--screenshot /dev/full", "screenshot: cannot write /dev/full", 1},
        {"--report /dev/full", "cannot write the report to '/dev/full'", 1},
        {"--frames 0 --screenshot '" + missingFolder + "'", "--screenshot needs at least one frame", 2},
    };
    for (const Case& c : cases) {
        if (c.args.find("/dev/full") != std::string::npos && !std::filesystem::exists("/dev/full")) continue;
        const GameRun run = RunHeadless("--scene Sandbox --frames 2 " + c.args, profile);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        const std::string log = ReadLog(profile);
        EXPECT_NE(log.find(c.mentions), std::string::npos) << c.args << "\n" << log;
    }
    std::filesystem::remove_all(profile);
}
