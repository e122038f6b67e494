/*
 * Exercises loading and saving of the window settings against real files in a temporary folder.
 * Loading is checked field by field, then for a missing and a truncated file, and saving by
 * reading back and by forcing a failure. Log captures show whether a problem was reported or
 * passed over quietly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/WindowSettings.h"
#include "engine/platform/Log.h"
#include "tests/support/Harness.h"

namespace Vantage {
namespace {

// Gives each test its own folder, removed afterwards with whatever the test left there.
class WindowSettingsFile : public ::testing::Test {
protected:
    WindowSettingsFile()
        : folder(Engine::Testing::MakeTempFolder("vantage-window")), file(folder / "window.json") {}
    ~WindowSettingsFile() override { std::filesystem::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Earlier content is replaced.
    void Write(const std::string& text) { std::ofstream(file) << text; }

    // Order matters: file is built from folder, and members are initialised as declared.
    std::filesystem::path folder, file;
};

TEST_F(WindowSettingsFile, EachBadFieldIsNamedAndKeepsItsDefaultTheOthersAreRead) {
    struct Case {
        const char* text;
        WindowSettings expected;
        const char* mentions; // empty: no error
    } cases[] = {
        {R"({"width": 1600, "height": 900, "fullscreen": true, "vsync": false})",
         {1600, 900, true, false},
         ""},
        {R"({"width": 1600})", {1600, 720, false, true}, ""},
        {R"({"width": 100, "height": 900})",
         {1280, 900, false, true},
         "\"width\" must be a whole number of pixels from 320"},
        {R"({"width": 1600.5, "height": 900})", {1280, 900, false, true}, "\"width\""},
        {R"({"width": 1600, "height": 99999999999})", {1600, 720, false, true}, "\"height\""},
        {R"({"fullscreen": "yes", "vsync": false})",
         {1280, 720, false, false},
         "\"fullscreen\" must be true or false"},
        {R"({"width": 1024, "colour": "blue"})", {1024, 720, false, true}, "unknown field \"colour\""},
    };
    // A bad field costs only itself: width 100 is under 320 and falls back to 1280, while height
    // 900 beside it is kept. 99999999999 does not fit a 32-bit integer, so that height falls back
    // to 720.
    for (const Case& c : cases) {
        Write(c.text);
        // A new capture per case keeps one case's errors out of the next one's count.
        Engine::LogCapture log;
        const WindowSettings s = LoadWindowSettings(file);
        EXPECT_EQ(s.width, c.expected.width) << c.text;
        EXPECT_EQ(s.height, c.expected.height) << c.text;
        EXPECT_EQ(s.fullscreen, c.expected.fullscreen) << c.text;
        EXPECT_EQ(s.vsync, c.expected.vsync) << c.text;
        if (*c.mentions) {
            EXPECT_TRUE(log.Contains(file.string(), Engine::LogLevel::Error)) << c.text;
            EXPECT_TRUE(log.Contains(c.mentions, Engine::LogLevel::Error)) << c.text;
        } else {
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << c.text;
        }
    }
}

TEST_F(WindowSettingsFile, AMissingFileGivesTheDefaultsQuietlyAndABrokenOneIsMovedAside) {
    Engine::LogCapture log;
    WindowSettings s = LoadWindowSettings(file);
    EXPECT_EQ(s.width, 1280);
    // Must come before the broken file is written, because the same capture then receives its
    // error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

    // JSON cut off in the middle of a number: the 16 must not be used as a width.
    Write("{\"width\": 16");
    s = LoadWindowSettings(file);
    EXPECT_EQ(s.width, 1280);
    EXPECT_TRUE(log.Contains("moved aside", Engine::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(file));
    std::ifstream aside(folder / "window.json.bad");
    // Reads the raw characters, so the comparison covers the moved file's exact content.
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "{\"width\": 16") << "what the player had is kept";
}

TEST_F(WindowSettingsFile, WhatIsSavedIsReadBackAndAFailedSaveIsReported) {
    // Each value differs from the defaults 1280, 720, false and true, so a load that fell back to
    // them would fail.
    const WindowSettings saved{1920, 1080, true, false};
    const auto nested = folder / "new" / "window.json";
    ASSERT_TRUE(SaveWindowSettings(nested, saved)) << "the folder is made when missing";
    const WindowSettings back = LoadWindowSettings(nested);
    EXPECT_EQ(back.width, 1920);
    EXPECT_EQ(back.height, 1080);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_FALSE(back.vsync);
    // No "window.json.new" may remain beside the settings after a successful save.
    EXPECT_FALSE(std::filesystem::exists(folder / "new" / "window.json.new"));

    // A plain file now sits where the next path needs a folder, so the save cannot succeed.
    Write("not a folder");
    Engine::LogCapture log;
    EXPECT_FALSE(SaveWindowSettings(file / "window.json", saved));
    EXPECT_TRUE(log.Contains("cannot write the window settings", Engine::LogLevel::Error));
}

} // namespace
} // namespace Vantage
