// What a player on a desktop meets: the menu's play button clicked with the mouse and tapped with a
// finger and the on-screen Jump button touched (the scripted events enter where a window's events
// enter), the player's own bindings file, the window remembered between runs, and the files a run is
// asked to write.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

// A window on the offscreen video driver the tests run with: the windowed code paths, no display.
GameRun RunWindowed(const std::string& args, const std::filesystem::path& profile) {
    const std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(VANTAGE_EXE) + " --profile '" +
                            profile.string() + "' " + args + " > '" + (profile / "out.log").string() +
                            "' 2>&1";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, profile};
}

// Where the hero is 1.3 s into the game scene after a press at 1.0 s.
nlohmann::json HeroAfterAPress(const std::string& script, const std::filesystem::path& profile,
                               int expectedExit) {
    const auto report = profile / "report.json";
    const GameRun run = RunHeadless(
        "--scene Game --frames 78 --input " + script + " --report '" + report.string() + "'", profile);
    EXPECT_EQ(run.exitCode, expectedExit) << "see " << (profile / "out.log");
    const nlohmann::json r = ReadJson(report);
    return r.is_object() ? r["hero"] : nlohmann::json();
}

// A first run: the menu passes through the performance detection and is back by about 6.3 s; the
// scripts press the play button at 8 s and the game scene has loaded well before 12 s.
void ExpectThePlayButtonStartsTheGame(const std::string& script) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-pointer");
    const GameRun run = RunHeadless("--frames 240 --frame-seconds 0.05 --input " + script, profile);
    EXPECT_EQ(run.exitCode, 0) << "see " << (profile / "out.log");
    EXPECT_EQ(ScenesLoaded(ReadLog(profile)),
              (std::vector<std::string>{"Menu", "PerformanceDetecting", "Menu", "Game"}))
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

TEST(ClickAndTap, AFingerOnTheOnScreenJumpButtonJumps) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-pointer");
    const nlohmann::json hero = HeroAfterAPress("input/scripts/touch-jump.json", profile, 0);
    ASSERT_TRUE(hero.is_object());
    EXPECT_EQ(hero["animState"], "Jump");
    EXPECT_EQ(hero["onGround"], false);
    std::filesystem::remove_all(profile);
}

TEST(ClickAndTap, TheOnScreenStickIsDrawnOnlyOnceATouchIsSeen) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-pointer");
    const auto shot = profile / "controls.png";
    // The stick's thumb sits 220, 200 pixels from the bottom-left corner, light grey over the street.
    const auto thumbBrightness = [&](const std::string& more) {
        const GameRun run =
            RunHeadless("--scene Game --frames 30 --screenshot '" + shot.string() + "' " + more, profile);
        EXPECT_EQ(run.exitCode, 0) << "see " << (profile / "out.log");
        const Image img = LoadPng(shot);
        if (img.width != 1280 || img.height != 720) return -1;
        const unsigned char* p = img.At(220, 720 - 200);
        return p[0] + p[1] + p[2];
    };
    const int desktop = thumbBrightness("");
    const int touched = thumbBrightness("--input input/scripts/touch-look.json");
    ASSERT_GE(desktop, 0);
    ASSERT_GE(touched, 0);
    EXPECT_GT(touched - desktop, 60) << "desktop " << desktop << ", after a touch " << touched;
    std::filesystem::remove_all(profile);
}

TEST(UserBindings, ThePlayersFileRemapsAKeyAndItsBadEntryIsNamedWithItsLine) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-bindings");
    {
        // The shipped bindings jump with Space; J jumps only through the player's file.
        std::ofstream(profile / "bindings.json") << R"({"buttons": [
  {"name": "Jump", "sources": [{"key": "j"}]},
  {"name": "Sprint", "sources": [{"key": "shfit"}]}
]})";
    }
    const nlohmann::json hero = HeroAfterAPress("input/scripts/key-j.json", profile, 1);
    ASSERT_TRUE(hero.is_object());
    EXPECT_EQ(hero["animState"], "Jump");
    const std::string log = ReadLog(profile);
    EXPECT_NE(log.find((profile / "bindings.json").string() +
                       ":3: buttons[1] \"Sprint\" sources[0]: unknown key "
                       "\"shfit\""),
              std::string::npos)
        << log;

    std::filesystem::remove(profile / "bindings.json");
    const nlohmann::json unmapped = HeroAfterAPress("input/scripts/key-j.json", profile, 0);
    ASSERT_TRUE(unmapped.is_object());
    EXPECT_EQ(unmapped["onGround"], true) << "without the file J does nothing";
    std::filesystem::remove_all(profile);
}

TEST(RememberedWindow, SizeFullscreenAndVsyncComeBackTheNextRun) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-window");
    const auto settings = profile / "window.json";
    const auto shot = profile / "shot.png";
    const std::string args = "--scene Sandbox --frames 3 --screenshot '" + shot.string() + "'";

    GameRun run = RunWindowed(args, profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    nlohmann::json saved = ReadJson(settings);
    ASSERT_TRUE(saved.is_object()) << "a window run leaves its settings";
    EXPECT_EQ(saved["fullscreen"], false);
    EXPECT_EQ(saved["vsync"], true);

    std::ofstream(settings) << R"({"width": 800, "height": 600, "fullscreen": false, "vsync": false})";
    run = RunWindowed(args, profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    Image img = LoadPng(shot);
    EXPECT_EQ(img.width, 800);
    EXPECT_EQ(img.height, 600);
    EXPECT_EQ(ReadJson(settings),
              nlohmann::json::parse(R"({"width": 800, "height": 600, "fullscreen": false, "vsync": false})"));

    run = RunWindowed(args + " --vsync on", profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    EXPECT_EQ(ReadJson(settings)["vsync"], true) << "the option is remembered";

    std::ofstream(settings) << R"({"width": 800, "height": 600, "fullscreen": true, "vsync": true})";
    run = RunWindowed(args, profile);
    ASSERT_EQ(run.exitCode, 0) << ReadLog(profile);
    img = LoadPng(shot);
    EXPECT_GT(img.width * img.height, 800 * 600) << "the picture fills the screen";
    EXPECT_EQ(ReadJson(settings),
              nlohmann::json::parse(R"({"width": 800, "height": 600, "fullscreen": true, "vsync": true})"))
        << "the windowed size is kept for leaving fullscreen";

    // Headless runs neither read nor write it.
    std::filesystem::remove(settings);
    ASSERT_EQ(RunHeadless(args, profile).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(settings));
    std::filesystem::remove_all(profile);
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
