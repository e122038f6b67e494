// The real game, headless: a fresh profile plays in Chinese, the menu's language switch reached through the
// scripted input shows English and is kept for the next run, and a message log line comes and goes on time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct Region {
    int x0, y0, x1, y1; // PNG pixels, y down
};

// The menu's labels: the title, the language button and the play button.
constexpr Region kLabels[] = {{400, 80, 880, 170}, {976, 24, 1256, 80}, {480, 520, 800, 600}};

int WhitePixels(const Image& img, const Region& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const unsigned char* p = img.At(x, y);
            n += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return n;
}

int DifferentPixels(const Image& a, const Image& b, const Region& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            n += std::memcmp(a.At(x, y), b.At(x, y), 3) != 0;
    return n;
}

GameRun RunMenu(const std::filesystem::path& profile, const std::string& args, const std::string& png) {
    return RunHeadless(args + " --screenshot '" + (profile / png).string() + "'", profile);
}

} // namespace

TEST(Language, AFreshProfilePlaysInChineseAndTheSwitchIsKeptForTheNextRun) {
    auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-language");
    // First run: detection and back to the menu.
    GameRun first = RunMenu(profile, "--frames 200 --frame-seconds 0.05", "zh.png");
    std::string log = ReadLog(profile);
    ASSERT_EQ(first.exitCode, 0) << log;
    EXPECT_NE(log.find("LocalizationManager: language zh"), std::string::npos) << log;
    EXPECT_EQ(log.find("LocalizationManager: language en"), std::string::npos) << log;
    EXPECT_EQ(StoredText(profile, "lang"), "zh");

    // The switch pressed through the scripted input layer, the way a bound key or a gamepad button is.
    GameRun switched =
        RunMenu(profile, "--frames 20 --frame-seconds 0.05 --input input/scripts/language-switch.json", "en.png");
    log = ReadLog(profile);
    ASSERT_EQ(switched.exitCode, 0) << log;
    const size_t zhAt = log.find("LocalizationManager: language zh");
    const size_t enAt = log.find("LocalizationManager: language en");
    ASSERT_NE(enAt, std::string::npos) << log;
    EXPECT_LT(zhAt, enAt) << "the run starts in Chinese and switches";
    EXPECT_EQ(StoredText(profile, "lang"), "en");

    GameRun again = RunMenu(profile, "--frames 20 --frame-seconds 0.05", "en-again.png");
    log = ReadLog(profile);
    ASSERT_EQ(again.exitCode, 0) << log;
    EXPECT_NE(log.find("LocalizationManager: language en"), std::string::npos) << log;
    EXPECT_EQ(log.find("LocalizationManager: language zh"), std::string::npos) << "kept from the last run\n" << log;

    const Image zh = LoadPng(profile / "zh.png"), en = LoadPng(profile / "en.png"),
                enAgain = LoadPng(profile / "en-again.png");
    ASSERT_EQ(zh.width, 1280);
    ASSERT_EQ(en.width, 1280);
    ASSERT_EQ(enAgain.width, 1280);
    for (const Region& r : kLabels) {
        EXPECT_GT(WhitePixels(zh, r), 150) << "a Chinese label is drawn at " << r.x0 << "," << r.y0;
        EXPECT_GT(WhitePixels(en, r), 150) << "an English label is drawn at " << r.x0 << "," << r.y0;
        EXPECT_GT(DifferentPixels(zh, en, r), 300) << "the label changed language at " << r.x0 << "," << r.y0;
        EXPECT_EQ(DifferentPixels(en, enAgain, r), 0) << "the next run shows the same English label";
    }
    std::filesystem::remove_all(profile);
}

TEST(MessageLog, ALineAppearsAndLeavesOnTime) {
    // The scene's notice is sent 0.5 s in; lines stay 3 s. Frames of 0.05 s.
    struct Moment {
        int frames;
        bool shown;
    };
    const Moment moments[] = {{8, false}, {30, true}, {66, true}, {78, false}};
    for (const Moment& m : moments) {
        auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-log");
        const auto png = profile / "log.png";
        GameRun run = RunHeadless("--scene MessageLog --frames " + std::to_string(m.frames) +
                                      " --frame-seconds 0.05 --screenshot '" + png.string() + "'",
                                  profile);
        const std::string log = ReadLog(profile);
        ASSERT_EQ(run.exitCode, 0) << log;
        const Image img = LoadPng(png);
        ASSERT_EQ(img.width, 1280);
        // The quest-failed line is pure red, left of the middle.
        int red = 0;
        for (int y = 280; y < 380; ++y)
            for (int x = 20; x < 600; ++x) {
                const unsigned char* p = img.At(x, y);
                red += p[0] > 180 && p[1] < 60 && p[2] < 60;
            }
        if (m.shown)
            EXPECT_GT(red, 100) << "at " << m.frames * 0.05 << " s";
        else
            EXPECT_EQ(red, 0) << "at " << m.frames * 0.05 << " s";
        std::filesystem::remove_all(profile);
    }
}
