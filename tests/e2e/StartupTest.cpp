#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "core/profile/ZarvoSerializier.h"

using namespace Vantage::Testing;

namespace {

// Enough frames of 0.05 s for the detection (4 s) and the loader's count (about 1.5 s).
constexpr const char* kFirstRunArgs = "--frames 200 --frame-seconds 0.05";

std::string ReadLog(const std::filesystem::path& profile) {
    std::ifstream in(profile / "out.log");
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

// The scenes in the order the run loaded them.
std::vector<std::string> ScenesLoaded(const std::string& log) {
    std::vector<std::string> scenes;
    const std::string marker = "Scene loaded: ";
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (auto at = line.find(marker); at != std::string::npos)
            scenes.push_back(line.substr(at + marker.size()));
    return scenes;
}

// A text entry of the settings file, read as another process would; "<absent>" when missing.
std::string StoredText(const std::filesystem::path& profile, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "<absent>";
    const std::string file = (profile / "settings.db").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &select, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

} // namespace

TEST(Startup, FirstRunDetectsOnceAndLaterRunsStayInTheMenu) {
    auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-startup");

    GameRun first = RunHeadless(kFirstRunArgs, profile);
    std::string log = ReadLog(profile);
    ASSERT_EQ(first.exitCode, 0) << log;
    EXPECT_EQ(ScenesLoaded(log), (std::vector<std::string>{"Menu", "PerformanceDetecting", "Menu"})) << log;
    for (const char* line : {"动画完成，开始加载", "继续加载进度", "主界面加载完成"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(StoredText(profile, "v1_3_PerformanceDetected"),
              Game::GlobalComponent::ZarvoSerializier::JSONSerialize(true));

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
