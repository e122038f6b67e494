// The menu's play button clicked with the mouse and tapped with a finger, through the same path a
// window's events take: the scripted events enter where the window's events enter.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"

using namespace Vantage::Testing;

namespace {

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
