#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/profile/ClearAllData.h"
#include "core/profile/SyncStoredData.h"
#include "tests/core/profile/ProfileFixture.h"

namespace {

using Game::BaseProfile;
using ProfileTest::ProfileWorld;

struct Garage {
    static constexpr const char* kSerialTag = "Game.Test.Garage";
    std::vector<int> Cars;
    template <class S> static void SerialFields(S& s) { s.Field("Cars", &Garage::Cars); }
};

struct Other {
    static constexpr const char* kSerialTag = "Game.Test.Other";
    template <class S> static void SerialFields(S&) {}
};

const std::string kLoadError = "BaseProfile: Error loading value with key = ";

TEST(Profile, ADefaultReadIsStoredAndSurvivesARestartWithItsKind) {
    ProfileWorld p;
    BaseProfile::Load();
    EXPECT_TRUE(p.w.log.Contains("List of keys is empty."));
    EXPECT_EQ(BaseProfile::ResolveValue<int32_t>("Foo", 7), 7);
    BaseProfile::StoreValue(0.1f, "Ratio");
    EXPECT_FALSE(BaseProfile::HasKey("Foo")); // not flushed yet
    BaseProfile::MainThreadSerialize();
    EXPECT_TRUE(BaseProfile::HasKey("Foo"));
    EXPECT_EQ(p.DirectoryLength(), 2);
    EXPECT_EQ(p.DirectoryEntry(0), "Foo");
    EXPECT_EQ(p.Stored("Foo"), R"({"$content":7,"$type":"int"})");
    EXPECT_EQ(p.Stored("Ratio"), R"({"$content":0.1,"$type":"float"})");

    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Foo"), 7);
    EXPECT_EQ(BaseProfile::GetValue<BaseProfile::Value>("Foo").kind(), BaseProfile::Value::Kind::Int);
    EXPECT_EQ(BaseProfile::GetValue<BaseProfile::Value>("Ratio").kind(), BaseProfile::Value::Kind::Float);
    EXPECT_TRUE(BaseProfile::ListOfChanges().empty());
}

TEST(Profile, CorruptStoredValuesAreReportedAndFallBackToDefaults) {
    ProfileWorld p;
    BaseProfile::StoreValue(int32_t{1}, "BadJson");
    BaseProfile::StoreValue(int32_t{2}, "BadTag");
    BaseProfile::StoreValue(int32_t{3}, "Missing");
    BaseProfile::StoreValue(int32_t{4}, "Good");
    BaseProfile::MainThreadSerialize();
    Game::Settings().SetString("v1_3_BadJson", "{\"$content\":");
    Game::Settings().SetString("v1_3_BadTag", R"({"$content":1,"$type":"Game.NoSuchType"})");
    Game::Settings().DeleteKey("v1_3_Missing");
    Game::Settings().Save();

    p.Restart();
    for (const char* key : {"BadJson", "BadTag", "Missing"}) {
        EXPECT_TRUE(p.w.log.Contains(kLoadError + "v1_3_" + key, Engine::LogLevel::Error)) << key;
        EXPECT_EQ(BaseProfile::ResolveValue<int32_t>(key, 9), 9) << key;
    }
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Good"), 4);
}

TEST(Profile, ReadsConvertBetweenScalarKindsAndRefuseOtherComposites) {
    ProfileWorld p;
    BaseProfile::SetSoundVolume(0.25f);
    BaseProfile::StoreValue(int32_t{3}, "Count");
    BaseProfile::StoreValue(std::make_shared<Garage>(), "Garage");
    EXPECT_EQ(BaseProfile::GetValue<BaseProfile::Value>("SoundVolume").kind(),
              BaseProfile::Value::Kind::Double);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(BaseProfile::GetValue<float>("Count"), 3.f);
    EXPECT_EQ(BaseProfile::GetValue<std::optional<int64_t>>("Count"), 3);
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Garage"), Game::GlobalComponent::ValueTypeError);
    EXPECT_THROW(BaseProfile::GetValue<std::shared_ptr<Other>>("Garage"),
                 Game::GlobalComponent::ValueTypeError);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 1.f);
    EXPECT_FALSE(BaseProfile::SkipTraining());
}

TEST(Profile, MissingKeysRaiseOrLogAsEachReadPromises) {
    ProfileWorld p;
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Nope"), BaseProfile::NullValueStoredExeption);
    EXPECT_THROW(BaseProfile::ResolveValueWitoutDefault<int32_t>("Nope"),
                 Game::GlobalComponent::ValueTypeError);
    EXPECT_TRUE(p.w.log.Contains(kLoadError + "Nope", Engine::LogLevel::Error));
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Garage>>("NoGarage"), nullptr);
    EXPECT_FALSE(BaseProfile::IsCached("Nope"));
}

TEST(Profile, CompositesAreHeldAsTheStoredObject) {
    ProfileWorld p;
    auto garage = std::make_shared<Garage>();
    BaseProfile::StoreValue(garage, "Garage");
    garage->Cars.push_back(5);
    EXPECT_EQ(BaseProfile::GetValue<std::shared_ptr<Garage>>("Garage"), garage);
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(p.Stored("Garage"), R"({"Cars":[5],"$type":"Game.Test.Garage"})");
    garage->Cars.push_back(6); // in place only: written when stored again
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(p.Stored("Garage"), R"({"Cars":[5],"$type":"Game.Test.Garage"})");
    BaseProfile::StoreValue(garage, "Garage");
    BaseProfile::MainThreadSerialize();
    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<Garage>("Garage").Cars, (std::vector<int>{5, 6}));
}

TEST(Profile, ArraysKeepLengthAndElementsAsOrdinaryKeys) {
    ProfileWorld p;
    EXPECT_FALSE(BaseProfile::ResolveArray<int32_t>("Never"));

    BaseProfile::StoreArray(std::vector<int32_t>{1, 2, 3, 4, 5}, "K");
    BaseProfile::StoreArray(std::vector<int32_t>{7, 8, 9}, "K");
    BaseProfile::MainThreadSerialize();
    p.Restart();
    EXPECT_EQ(*BaseProfile::ResolveArray<int32_t>("K"), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_TRUE(BaseProfile::HasKey("K3"));
    EXPECT_TRUE(BaseProfile::HasKey("K4"));

    BaseProfile::StoreLastElementOfArray(std::string("first"), "Fresh");
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("FreshLength"), 1);
    EXPECT_EQ(*BaseProfile::ResolveArray<std::string>("Fresh"), std::vector<std::string>{"first"});

    BaseProfile::ClearArray("K");
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("KLength"), 0);
    EXPECT_FALSE(BaseProfile::HasKey("K0"));
    EXPECT_FALSE(BaseProfile::ResolveArray<int32_t>("K"));
}

TEST(Profile, AnAbsentArraysExistenceCheckLeavesMinusOneWhichStillAppendsAtZero) {
    ProfileWorld p;
    int length = 0;
    EXPECT_FALSE(BaseProfile::IsArrayExist("Bought", length));
    EXPECT_EQ(length, -1);
    ASSERT_TRUE(BaseProfile::ResolveArray<int32_t>("Bought"));
    EXPECT_TRUE(BaseProfile::ResolveArray<int32_t>("Bought")->empty());
    BaseProfile::StoreLastElementOfArray(int32_t{42}, "Bought");
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("BoughtLength"), 1);
    EXPECT_EQ(*BaseProfile::ResolveArray<int32_t>("Bought"), std::vector<int32_t>{42});
    EXPECT_FALSE(BaseProfile::IsCached("Bought-1"));

    EXPECT_FALSE(BaseProfile::IsArrayExist("Other"));
    BaseProfile::ClearArray("Other");
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("OtherLength"), 0);
}

TEST(Profile, AMissingArrayElementReadsAsItsDefaultAndIsLogged) {
    ProfileWorld p;
    BaseProfile::StoreArray(std::vector<int32_t>{1, 2, 3}, "Relations");
    BaseProfile::MainThreadSerialize();
    Game::Settings().DeleteKey("v1_3_Relations1"); // as a kill between the length and an element leaves it
    Game::Settings().Save();
    p.Restart();
    std::optional<std::vector<int32_t>> values;
    ASSERT_NO_THROW(values = BaseProfile::ResolveArray<int32_t>("Relations"));
    EXPECT_EQ(*values, (std::vector<int32_t>{1, 0, 3}));
    EXPECT_TRUE(p.w.log.Contains(kLoadError + "v1_3_Relations1"));
    BaseProfile::ClearValue("Relations1");
    p.w.log.Clear();
    EXPECT_EQ(*BaseProfile::ResolveArray<int32_t>("Relations"), (std::vector<int32_t>{1, 0, 3}));
    EXPECT_TRUE(p.w.log.Contains(kLoadError + "Relations1"));
}

TEST(Profile, AClearedKeyStaysListedAndAStoreAfterItIsListedAgain) {
    ProfileWorld p;
    BaseProfile::StoreValue(int32_t{1}, "Gone");
    BaseProfile::StoreValue(int32_t{1}, "Again");
    BaseProfile::MainThreadSerialize();
    BaseProfile::ClearValue("Gone");
    BaseProfile::ClearValue("Again");
    EXPECT_FALSE(BaseProfile::HasKey("Gone"));
    BaseProfile::StoreValue(int32_t{2}, "Again");
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(p.DirectoryLength(), 3);
    EXPECT_EQ(p.DirectoryEntry(2), "Again");

    p.Restart();
    EXPECT_TRUE(p.w.log.Contains(kLoadError + "v1_3_Gone"));
    EXPECT_EQ(BaseProfile::ResolveValue<int32_t>("Gone", 5), 5);
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Again"), 2);
    EXPECT_EQ(std::count(BaseProfile::ListOfKeys().begin(), BaseProfile::ListOfKeys().end(), "Again"), 2);
}

TEST(Profile, ClearingTheWholeProfileForgetsTheCacheSoLaterValuesPersist) {
    ProfileWorld p;
    BaseProfile::StoreValue(int32_t{100}, "Money");
    BaseProfile::MainThreadSerialize();
    Game::Settings().SetString("lang", "en");
    Game::ClearPrefsButton button;
    button.Click();
    EXPECT_FALSE(Game::Settings().HasKey("lang"));
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Money"), BaseProfile::NullValueStoredExeption);
    BaseProfile::StoreValue(int32_t{5}, "Money");
    BaseProfile::MainThreadSerialize();
    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Money"), 5);
    EXPECT_EQ(p.DirectoryLength(), 1);
}

TEST(Profile, ClearingProgressKeepsSettingsAndRunsTheOtherSubsystemsStepsInOrder) {
    ProfileWorld p;
    std::vector<std::string> steps;
    using Step = BaseProfile::ClearStep;
    for (auto [step, name] :
         std::vector<std::pair<Step, std::string>>{{Step::UniquePickups, "pickups"},
                                                   {Step::CompletedTrainings, "trainings"},
                                                   {Step::PlayerInfo, "info"},
                                                   {Step::BoughtItems, "shop"},
                                                   {Step::PlayerRelations, "relations"}})
        BaseProfile::SetClearStep(step, [&steps, name = name] { steps.push_back(name); });
    BaseProfile::SetClearStep(Step::Loadout, [&] {
        steps.push_back("loadout");
        BaseProfile::ClearValue("Loadout");
    });
    for (const char* key : {"Health", "QwestStatus", "Loadout", "QualityLevel", "Fists", "SkipTraining"})
        BaseProfile::StoreValue(int32_t{1}, key);
    BaseProfile::MainThreadSerialize();
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    for (const char* key : {"Health", "QwestStatus", "Loadout", "Fists", "SkipTraining"})
        EXPECT_FALSE(BaseProfile::HasKey(key)) << key;
    EXPECT_TRUE(BaseProfile::HasKey("QualityLevel"));
    EXPECT_EQ(steps,
              (std::vector<std::string>{"trainings", "shop", "loadout", "relations", "info", "pickups"}));
    for (auto step : {Step::CompletedTrainings, Step::BoughtItems, Step::Loadout, Step::PlayerRelations,
                      Step::PlayerInfo, Step::UniquePickups})
        BaseProfile::SetClearStep(step, nullptr);
}

// ---- the migration ----

struct Player {
    int money = 0, exp = 0, points = 0;
    Player() {
        Game::SyncStoredData::PlayerInfo = {[this] { return money; },   [this] { return exp; },
                                            [this] { return points; },  [this](int v) { money = v; },
                                            [this](int v) { exp = v; }, [this](int v) { points = v; }};
    }
    ~Player() { Game::SyncStoredData::PlayerInfo = {}; }
};

Game::SyncStoredData* AddMigration(ProfileWorld& p, bool work, Engine::SceneObject* panel) {
    auto* sync = p.w.Create("sync")->AddComponent<Game::SyncStoredData>();
    sync->work = work;
    sync->VersionKey = "1.3";
    sync->MoneyExchangeRate = 0.5f;
    sync->ExpExchangeRate = 2.f;
    sync->Panel = panel;
    return sync;
}

TEST(SyncStoredData, ConvertsOldMoneyPaysForOldWeaponsAndHidesThePanelLater) {
    Player player;
    ProfileWorld p;
    player.money = 1000;
    player.exp = 10;
    player.points = 4;
    BaseProfile::StoreValue(true, "Uzi");
    BaseProfile::StoreValue(true, "Bat");
    auto* panel = p.w.Create("panel");
    auto* sync = AddMigration(p, true, panel);
    p.w.Step(1);
    EXPECT_EQ(player.money, 3500);
    EXPECT_EQ(player.exp, 20);
    EXPECT_EQ(player.points, 4);
    EXPECT_FALSE(BaseProfile::ResolveValue<bool>("Uzi", false)); // cleared with the progress
    EXPECT_EQ(Game::Settings().GetString("VersionKey"), "1.3");
    EXPECT_EQ(sync->debug, "old money 7000, new money 3500 \n old exp 10, new exp 20");
    p.w.Step(60 * 4, 1.f / 60);
    EXPECT_TRUE(panel->activeSelf());
    p.w.Step(80, 1.f / 60);
    EXPECT_FALSE(panel->activeSelf());
}

TEST(SyncStoredData, AFreshPlayerGetsTheVersionSoLaterEarningsAreNeverRescaled) {
    Player player;
    ProfileWorld p;
    AddMigration(p, true, nullptr);
    p.w.Step(1);
    EXPECT_EQ(Game::Settings().GetString("VersionKey"), "1.3");
    player.money = 800; // earned in this version
    auto* again = AddMigration(p, true, nullptr);
    p.w.Step(1);
    EXPECT_EQ(player.money, 800);
    EXPECT_EQ(again->debug, "User already have version actual key");
}

TEST(SyncStoredData, DoesNothingWhenSwitchedOff) {
    Player player;
    ProfileWorld p;
    player.money = 1000;
    auto* panel = p.w.Create("panel");
    AddMigration(p, false, panel);
    p.w.Step(600, 1.f / 60);
    EXPECT_EQ(player.money, 1000);
    EXPECT_FALSE(Game::Settings().HasKey("VersionKey"));
    EXPECT_TRUE(panel->activeSelf());
}

} // namespace
