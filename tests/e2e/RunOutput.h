#pragma once
// What a headless run left in its profile folder: the log it printed, the JSON files it was asked to
// write and the settings it stored, read back as another process would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "core/profile/ZarvoSerializier.h"

namespace Vantage::Testing {

// The whole file; empty when it is missing.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

// What the run printed (RunHeadless sends it to out.log).
inline std::string ReadLog(const std::filesystem::path& profile) { return ReadFile(profile / "out.log"); }

// The scenes in the order the run loaded them, from its log.
inline std::vector<std::string> ScenesLoaded(const std::string& log) {
    std::vector<std::string> scenes;
    const std::string marker = "Scene loaded: ";
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (auto at = line.find(marker); at != std::string::npos)
            scenes.push_back(line.substr(at + marker.size()));
    return scenes;
}

// A JSON file the run wrote; discarded when missing or not JSON, so is_object() says whether one came.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(ReadFile(path), nullptr, false);
}

// Runs `args` with the report asked into the profile's report.json (the last argument), expects a clean
// exit, with the run's log shown if not, and reads the report back.
inline nlohmann::json RunForReport(const std::string& args, const std::filesystem::path& profile) {
    const auto report = profile / "report.json";
    const GameRun run = RunHeadless(args + " --report '" + report.string() + "'", profile);
    EXPECT_EQ(run.exitCode, 0) << ReadLog(profile);
    return ReadJson(report);
}

// The text the settings file holds under `key`; none when missing.
inline std::optional<std::string> StoredText(const std::filesystem::path& profile, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    const std::string file = (profile / "settings.db").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW)
                if (const unsigned char* text = sqlite3_column_text(select, 0))
                    value = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

// A value of the save profile (its entries carry the "v1_3_" prefix); none when missing.
inline std::optional<Game::GlobalComponent::Value> StoredValue(const std::filesystem::path& profile,
                                                               const std::string& key) {
    const std::optional<std::string> text = StoredText(profile, "v1_3_" + key);
    if (!text) return std::nullopt;
    return Game::GlobalComponent::ZarvoSerializier::JSONDeserialize(*text);
}

} // namespace Vantage::Testing
