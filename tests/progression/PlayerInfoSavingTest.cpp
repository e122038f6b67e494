// The player's values in the save profile: the per-change thresholds, loading, the save points reached
// without a scene change, and the progress reset.
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "tests/progression/ValuesFixture.h"

namespace {

using Game::BaseProfile;
using Game::PlayerInfoManager;
using Game::PlayerInfoType;
using ProgressionTest::ValuesWorld;

// The distance is measured from the last written value, in both directions. From 0, 500 is too
// little and 1000 is written; then 1010 and 10 lie within 990 of 1000, and 0 is again a full 1000
// away. MainThreadSerialize after each stage brings the queued changes to the store that Stored
// reads.
TEST(PlayerInfoSaving, MoneyReachesTheProfileOnlyAfterMovingAThousandSinceItsLastWrite) {
    ValuesWorld v;
    PlayerInfoManager* values = v.AddManager();
    values->ChangeInfoValue(PlayerInfoType::Money, 500);
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "0") << "the start value, stored when the profile was read";
    values->ChangeInfoValue(PlayerInfoType::Money, 500);
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "1000");
    values->ChangeInfoValue(PlayerInfoType::Money, 10);
    values->ChangeInfoValue(PlayerInfoType::Money, -1000); // 10: 990 from the last write
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "1000");
    values->ChangeInfoValue(PlayerInfoType::Money, -10); // spending moves it too
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "0");
}

TEST(PlayerInfoSaving, ThresholdsPerValue) {
    struct Row {
        PlayerInfoType type;
        int first;  // not yet written
        int second; // written
    };
    // The two amounts of a row add up to exactly 1000, so the row shows that 999 is held back and
    // that reaching 1000 is enough.
    const Row rows[] = {
        {PlayerInfoType::Experience, 999, 1},
        {PlayerInfoType::TotalSpentMoney, 999, 1},
    };
    ValuesWorld v;
    PlayerInfoManager* values = v.AddManager();
    for (const Row& r : rows) {
        values->ChangeInfoValue(r.type, r.first);
        BaseProfile::MainThreadSerialize();
        EXPECT_EQ(v.Stored(r.type), "0") << Game::PlayerInfoTypeName(r.type);
        values->ChangeInfoValue(r.type, r.second);
        BaseProfile::MainThreadSerialize();
        EXPECT_EQ(v.Stored(r.type), "1000") << Game::PlayerInfoTypeName(r.type);
    }
    // Every other value is written on every change.
    for (PlayerInfoType type : {PlayerInfoType::Gems, PlayerInfoType::LvL, PlayerInfoType::VipLvL,
                                PlayerInfoType::UpgradePoints, PlayerInfoType::AllReceivedGems}) {
        // The expected text is read back from the manager because the start values differ: LvL
        // goes from 1 to 2, Gems from 0 to 1.
        values->ChangeInfoValue(type, 1);
        BaseProfile::MainThreadSerialize();
        EXPECT_EQ(v.Stored(type), std::to_string(values->GetInfoValue(type))) << Game::PlayerInfoTypeName(type);
    }
}

TEST(PlayerInfoSaving, ANewRunReadsTheStoredValuesAndCountsItsWritesFromTheStartValue) {
    ValuesWorld v;
    PlayerInfoManager* values = v.AddManager();
    // 700 stays below the money threshold, so it needs the explicit save below to reach the
    // profile. The negative spent money checks that the sign survives the round trip.
    PlayerInfoManager::SetMoney(700);
    PlayerInfoManager::SetLevel(12);
    PlayerInfoManager::SetTotalSpentMoney(-30);
    // Called with true, the save is complete on return: the stored value is read next with no
    // drain in between.
    values->SaveAllInfoValues(true);
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "700");

    // The old manager must be gone before the restart, since a second manager beside a living one
    // removes itself. From here the old pointer is dead, until values is set again.
    v.w.scene().DestroyImmediate(&values->gameObject());
    v.Restart();
    std::vector<int> heard;
    values = v.AddManager();
    values->AddOnValueChangedEvent(PlayerInfoType::Money, [&](int m) { heard.push_back(m); });
    EXPECT_EQ(PlayerInfoManager::Money(), 700);
    EXPECT_EQ(PlayerInfoManager::Level(), 12);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -30);
    EXPECT_TRUE(BaseProfile::ListOfChanges().empty()) << "reading wrote nothing back";
    // 1000 from the start value 0, though only 300 from what was read.
    values->ChangeInfoValue(PlayerInfoType::Money, 300);
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "1000");
    EXPECT_EQ(heard, std::vector<int>{1000});
}

TEST(PlayerInfoSaving, AnUnreadableSavedValueIsReportedAndStartsOver) {
    ValuesWorld v;
    // Text is stored under a key that is read as a number, next to a good value for Gems. Both
    // must be in place before AddManager, which does the reading; the bad key costs only its own
    // value, and Gems still comes back as 9.
    BaseProfile::StoreValue(std::string("lots"), "MoneyPlayerInfo");
    BaseProfile::StoreValue(int32_t{9}, "GemsPlayerInfo");
    v.AddManager();
    EXPECT_TRUE(v.w.log.Contains("PlayerInfoManager: the saved value 'MoneyPlayerInfo' cannot be read",
                                 Engine::LogLevel::Error));
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Gems(), 9);
}

TEST(PlayerInfoSaving, PauseWritesThroughTheWriterAndQuitWritesAtOnce) {
    ValuesWorld v;
    PlayerInfoManager* values = v.AddManager();
    values->ChangeInfoValue(PlayerInfoType::Money, 40);
    // False means the application resumes. The 40 is below the threshold too, so nothing has asked
    // for a write yet.
    v.w.runtime().SendApplicationPause(false);
    v.Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "<absent>") << "coming back is no save point";
    // True means the application is being paused. This save goes through the queue, so it can be
    // read only after Drain.
    v.w.runtime().SendApplicationPause(true);
    v.Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "40");

    values->ChangeInfoValue(PlayerInfoType::Money, 2);
    // No Drain follows: the quit has to store the 42 and commit the settings before it returns, as
    // no further frame can be counted on.
    v.w.runtime().SendApplicationQuit();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "42");
    EXPECT_EQ(Game::Settings().PendingChanges(), 0u) << "committed";
}

TEST(PlayerInfoSaving, ProgressResetKeepsTheStatisticsAndGivesBackEveryGemEverReceived) {
    ValuesWorld v;
    PlayerInfoManager* values = v.AddManager();
    std::vector<int> heard;
    // Listens to Gems because the reset raises them from 50 to 300, a change that would be heard
    // if it went through the usual setters.
    values->AddOnValueChangedEvent(PlayerInfoType::Gems, [&](int g) { heard.push_back(g); });
    PlayerInfoManager::SetAllRecievedGems(300);
    PlayerInfoManager::SetGems(50);
    PlayerInfoManager::SetMoney(5000);
    PlayerInfoManager::SetExperience(800);
    PlayerInfoManager::SetLevel(9);
    PlayerInfoManager::SetVipLevel(4);
    PlayerInfoManager::SetUpgradePoints(3);
    PlayerInfoManager::SetTotalReceivedMoney(6000);
    // 1200 passes the threshold and is written; the next 500 is not, so the profile holds 1200
    // while memory holds 1700. The reset must take the statistic from memory to keep all of it.
    values->AddSpendMoney(1200);
    values->AddSpendMoney(500); // below the saving threshold: in memory only
    heard.clear();

    // With a living manager the reset changes both the profile and the values in memory: progress
    // returns to its start values, the received and spent totals stay, and Gems becomes the 300
    // ever received instead of the 50 left.
    BaseProfile::ClearBaseProfileWithoutSystemSettings();

    EXPECT_EQ(PlayerInfoManager::Gems(), 300);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 0);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 0);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 300);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 6000);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 1700) << "the unsaved 500 is not lost";
    EXPECT_TRUE(heard.empty()) << "the reset is read back without listeners";
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "<absent>");

    // Written out and read again after a restart with no manager present, so the checks below see
    // what the profile itself holds, not what a manager remembers.
    BaseProfile::MainThreadSerialize();
    v.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("GemsPlayerInfo"), 300);
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("TotalSpentMoneyPlayerInfo"), 1700);
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("LvLPlayerInfo"), 1);
}

// No manager holds values in memory here, so the 300 gems must come from the stored statistic. The
// level's key is removed outright, and its 1 appears only when the manager added later falls back
// to the start value.
TEST(PlayerInfoSaving, ProgressResetWithoutAManagerClearsTheProfileAlone) {
    ValuesWorld v;
    BaseProfile::StoreValue(int32_t{300}, "AllReceivedGemsPlayerInfo");
    BaseProfile::StoreValue(int32_t{50}, "GemsPlayerInfo");
    BaseProfile::StoreValue(int32_t{9}, "LvLPlayerInfo");
    BaseProfile::MainThreadSerialize();
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("GemsPlayerInfo"), 300);
    EXPECT_FALSE(BaseProfile::IsCached("LvLPlayerInfo"));
    v.AddManager();
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 300);
}

} // namespace
