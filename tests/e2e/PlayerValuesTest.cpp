// The player's money across runs of the real game: a scene that pays money, the quit that saves it,
// and later runs with the same profile that read it back, in that scene and in the game scene.
#include <gtest/gtest.h>

#include <string>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

// Payday pays 700 money when it starts: below the 1000 that writes money on a change, so only the
// quit's save point puts it in the store.
constexpr const char* kPaydayArgs = "--scene Payday --frames 30";

// A number of the save profile; -1 when missing.
int StoredNumber(const std::filesystem::path& profile, const std::string& key) {
    const auto value = StoredValue(profile, key);
    return value ? value->To<int32_t>() : -1;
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
