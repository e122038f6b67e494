// The hero's gun through the real game: the number key takes the pistol, the mouse aims and fires a
// burst, the shots spend the 9 mm reserve and the rest is stored; started again with the same profile,
// the reserve is what was left, not a fresh stack.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

constexpr int kNineMillimetreItem = 201;
constexpr int kNineMillimetreStack = 60;
constexpr int kPistolCartridge = 12;

// An integer of the save profile; none when missing.
std::optional<int> StoredInt(const std::filesystem::path& profile, const std::string& key) {
    const auto value = StoredValue(profile, key);
    if (!value) return std::nullopt;
    return value->To<int32_t>();
}

// The money ledger's amount of an item: its index among the stored keys, then the value there.
std::optional<int> LedgerAmount(const std::filesystem::path& profile, int item) {
    const std::optional<int> count = StoredInt(profile, "BoughtItemsKeysLength");
    for (int i = 0; count && i < *count; ++i)
        if (StoredInt(profile, "BoughtItemsKeys" + std::to_string(i)) == item)
            return StoredInt(profile, "BoughtItemsValues" + std::to_string(i));
    return std::nullopt;
}

} // namespace

TEST(HeroWeapons, ABurstSpendsTheReserveAndARestartKeepsWhatWasLeft) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-weapons");
    const GameRun burst =
        RunHeadless("--scene Game --frames 240 --input input/scripts/weapons-pistol-burst.json", profile);
    ASSERT_EQ(burst.exitCode, 0) << ReadLog(profile);
    const std::optional<int> left = LedgerAmount(profile, kNineMillimetreItem);
    ASSERT_TRUE(left.has_value()) << "the reserve is stored";
    // The pistol was loaded from the first stack; put away at the quit, its cartridge went back.
    EXPECT_LT(*left, kNineMillimetreStack) << "shots were spent";
    EXPECT_GT(*left, kNineMillimetreStack - kPistolCartridge) << "no more than one cartridge was fired";

    const GameRun again = RunHeadless("--scene Game --frames 30", profile);
    ASSERT_EQ(again.exitCode, 0) << ReadLog(profile);
    EXPECT_EQ(LedgerAmount(profile, kNineMillimetreItem), left) << "not a fresh stack over the stored reserve";
    std::filesystem::remove_all(profile);
}
