// The player's values across scene loads: one manager for the run, listeners that live from a menu or
// game scene's load to its unload, the received statistics, and the save points of scene changes and
// of the pause panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/progression/ValuesFixture.h"
#include "ui/game/UIGame.h"

namespace {

using Game::PlayerInfoManager;
using Game::PlayerInfoType;
using ProgressionTest::ValuesWorld;

// The executers that run the profile's queued work. All three scenes carry them, while the value
// manager is only in Menu and Game, so Other can show what happens without a manager of its own.
constexpr const char* kManagers =
    R"({"name": "Managers", "components": [{"type": "MainThreadExecuter"}, {"type": "BaseProfileExecutor"}]})";
constexpr const char* kValues = R"({"name": "PlayerInfo", "components": [{"type": "PlayerInfoManager"}]})";

// A scratch assets folder, read through VANTAGE_ASSETS: a menu and a game scene with the manager, and a
// scene of another name.
class PlayerInfoScenes : public ::testing::Test {
protected:
    // The variable must point to the scratch folder before the first Load, and the earlier value
    // is remembered first so that TearDown can put it back for the tests that follow in this
    // process.
    void SetUp() override {
        if (const char* p = std::getenv("VANTAGE_ASSETS")) previous = p;
        setenv("VANTAGE_ASSETS", assets.c_str(), 1);
        std::filesystem::create_directories(assets / "scenes");
        Write("Menu", std::string(kManagers) + "," + kValues);
        Write("Game", std::string(kManagers) + "," + kValues +
                          R"(, {"name": "Screen", "components": [{"type": "UIGame"}]})");
        Write("Other", kManagers);
    }
    // An empty previous stands for a variable that was not set, so it is removed again instead of
    // being left as an empty string.
    void TearDown() override {
        if (previous.empty())
            unsetenv("VANTAGE_ASSETS");
        else
            setenv("VANTAGE_ASSETS", previous.c_str(), 1);
        std::filesystem::remove_all(assets);
    }
    // Takes the objects already joined by commas and adds the enclosing list. The stream is a
    // temporary, so the file is flushed and closed when the statement ends and a following Load
    // reads it whole.
    void Write(const std::string& scene, const std::string& objects) {
        std::ofstream(assets / "scenes" / (scene + ".json")) << R"({"objects": [)" << objects << "]}";
    }
    // The extra step lets the frame end, which is when a second manager brought by the scene is
    // really removed.
    void Load(const std::string& scene) {
        ASSERT_TRUE(v.w.runtime().scenes().LoadSceneNow(scene));
        v.w.Step(1);
    }
    // The kept executer, the one that runs the profile's queued writes.
    void Drain() {
        // The writer comes first, because it may still queue work for the main thread; the steps
        // then run that queue empty. The limit of 1000 steps keeps a queue that never empties from
        // hanging the test.
        Game::BaseProfile::WaitForWriter();
        for (int i = 0; i < 1000 && Game::MainThreadExecuter::Instance()->QueuedCount() > 0; ++i) v.w.Step(1);
    }

    std::filesystem::path assets = Engine::Testing::MakeTempFolder("vantage-values-assets");
    std::string previous;
    ValuesWorld v;
};

TEST_F(PlayerInfoScenes, OneManagerServesTheWholeRunAndLaterCopiesRemoveThemselves) {
    Load("Menu");
    PlayerInfoManager* first = PlayerInfoManager::Instance();
    ASSERT_NE(first, nullptr);
    PlayerInfoManager::SetMoney(123);
    std::vector<int> heard;
    first->AddOnValueChangedEvent(PlayerInfoType::Gems, [&](int g) { heard.push_back(g); });

    // Loads without the step that Load adds, since that step would already have removed the second
    // manager that is counted here.
    ASSERT_TRUE(v.w.runtime().scenes().LoadSceneNow("Game"));
    const auto copies = v.w.scene().FindObjectsOfType<PlayerInfoManager>();
    ASSERT_EQ(copies.size(), 2u) << "the game scene's copy, until the end of the frame";
    v.w.Step(1);

    EXPECT_EQ(v.w.scene().FindObjectsOfType<PlayerInfoManager>(), std::vector<PlayerInfoManager*>{first});
    EXPECT_EQ(PlayerInfoManager::Instance(), first);
    EXPECT_EQ(PlayerInfoManager::Money(), 123);
    Load("Other");
    EXPECT_EQ(PlayerInfoManager::Instance(), first);
    EXPECT_EQ(PlayerInfoManager::Money(), 123);
    EXPECT_TRUE(heard.empty());
}

// The manager itself lives on into Other and still takes the 5; only the listener is dropped when
// Menu unloads, so it hears the 4 alone.
TEST_F(PlayerInfoScenes, ListenersLastFromTheLoadOfAMenuOrGameSceneToItsUnload) {
    Load("Menu");
    std::vector<int> heard;
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::Gems, [&](int g) { heard.push_back(g); });
    PlayerInfoManager::SetGems(4);
    Load("Other");
    PlayerInfoManager::SetGems(5);
    EXPECT_EQ(heard, std::vector<int>{4});
}

TEST_F(PlayerInfoScenes, ReceivedStatisticsCountGainsAsAskedForInMenuAndGameScenesOnly) {
    Load("Other");
    PlayerInfoManager* values = PlayerInfoManager::Instance();
    ASSERT_EQ(values, nullptr) << "the other scene holds no manager";
    Load("Menu");
    values = PlayerInfoManager::Instance();
    // Leaves room for just 100 more gems below the maximum of 1000000, which the gain of 300 below
    // runs into.
    PlayerInfoManager::SetGems(999900);
    Load("Game");
    // Starts the statistic from 0, whatever the earlier set has added to it.
    PlayerInfoManager::SetAllRecievedGems(0);
    // Before the cut at the top: 300 asked for, 100 room left.
    values->ChangeInfoValue(PlayerInfoType::Gems, 300);
    EXPECT_EQ(PlayerInfoManager::Gems(), 1000000);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 300);
    values->ChangeInfoValue(PlayerInfoType::Gems, -3);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 300) << "spending gems";

    values->ChangeInfoValue(PlayerInfoType::Money, 500);
    // Neither a loss nor a change of 0 touches the received total, which stays at the 500 gained
    // before.
    values->ChangeInfoValue(PlayerInfoType::Money, -200);
    values->ChangeInfoValue(PlayerInfoType::Money, 0);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 500);
    // After the bonus.
    PlayerInfoManager::SetVipLevel(10);
    // At VIP 10 the bonus doubles money, so 300 counts as 600 and the total goes from 500 to 1100.
    values->ChangeInfoValue(PlayerInfoType::Money, 300, true);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 1100);

    Load("Other");
    values->ChangeInfoValue(PlayerInfoType::Money, 50);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 1100) << "not counted outside a menu or game scene";
}

// The amounts stay far below the money threshold, so a stored value can only come from a save
// point. Leaving Game stores 10; reloading Other leaves the 20 in memory unsaved, and entering
// Menu and leaving it again stores them.
TEST_F(PlayerInfoScenes, LeavingAMenuOrGameSceneSavesEveryValue) {
    Load("Game");
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, 10);
    Load("Other");
    Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "10");
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, 10);
    Load("Other");
    Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "10") << "leaving another scene is no save point";
    Load("Menu");
    Load("Other");
    Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "20");
}

TEST_F(PlayerInfoScenes, OpeningThePausePanelSavesEveryValue) {
    Load("Game");
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, 10);
    ASSERT_NE(Game::UIGame::Instance(), nullptr);
    // The panel's event alone triggers the save. It goes through the writer, so Drain must run
    // before the value is read.
    Game::UIGame::Instance()->OnPausePanelOpen.Raise();
    Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "10");

    // The next level's screen is the one listened to.
    Load("Game");
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, 10);
    Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "10");
    Game::UIGame::Instance()->OnPausePanelOpen.Raise();
    Drain();
    EXPECT_EQ(v.Stored(PlayerInfoType::Money), "20");
}

} // namespace
