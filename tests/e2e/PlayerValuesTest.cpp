// The player's money across runs of the real game: a scene that pays money, the quit that saves it,
// and later runs with the same profile that read it back, in that scene and in the game scene.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "core/profile/ZarvoSerializier.h"

using namespace Vantage::Testing;

namespace {

// Payday pays 700 money when it starts: below the 1000 that writes money on a change, so only the
// quit's save point puts it in the store.
constexpr const char* kPaydayArgs = "--scene Payday --frames 30";

std::string ReadLog(const std::filesystem::path& profile) {
    std::ifstream in(profile / "out.log");
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

// A number of the save profile as another process reads the settings file; -1 when missing.
int StoredNumber(const std::filesystem::path& profile, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    const std::string file = (profile / "settings.db").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &select, nullptr) ==
            SQLITE_OK) {
            const std::string entry = "v1_3_" + key;
            sqlite3_bind_text(select, 1, entry.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                const std::string text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                value = Game::GlobalComponent::ZarvoSerializier::JSONDeserialize(text).To<int32_t>();
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

} // namespace

TEST(PlayerValues, MoneyPaidInARunIsSavedAtQuitAndReadByTheNextRuns) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-values");

    GameRun first = RunHeadless(kPaydayArgs, profile);
    ASSERT_EQ(first.exitCode, 0) << ReadLog(profile);
    EXPECT_EQ(StoredNumber(profile, "MoneyPlayerInfo"), 700);
    EXPECT_EQ(StoredNumber(profile, "LvLPlayerInfo"), 1) << "every value is saved at quit";

    GameRun second = RunHeadless(kPaydayArgs, profile);
    ASSERT_EQ(second.exitCode, 0) << ReadLog(profile);
    EXPECT_EQ(StoredNumber(profile, "MoneyPlayerInfo"), 1400) << "the second run started from 700";

    GameRun game = RunHeadless("--scene Game --frames 20", profile);
    ASSERT_EQ(game.exitCode, 0) << ReadLog(profile);
    EXPECT_EQ(StoredNumber(profile, "MoneyPlayerInfo"), 1400) << "the game scene keeps what it read";
    std::filesystem::remove_all(profile);
}
