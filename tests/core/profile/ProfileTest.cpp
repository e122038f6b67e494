/*
 * Checks what BaseProfile keeps in memory, what it writes and what a later start makes of it, then
 * the migration in SyncStoredData. StoreValue changes the cache and a flush writes the rows, each
 * named v1_3_ and the key, with a directory of keys beside them under SomeKeyLength and SomeKey0
 * upwards. Several tests damage rows or the directory through Game::Settings() directly, save, and
 * call Restart, which drops the memory and loads again. HasKey answers for the store, not the
 * cache, so a new value shows there only after a flush.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/ClearAllData.h"
#include "core/profile/SyncStoredData.h"
#include "tests/core/profile/ProfileFixture.h"

namespace {

using Game::BaseProfile;
using ProfileTest::ProfileWorld;

// The tag goes into the stored text as its $type, and Cars is the one field written, as in
// {"Cars":[5],"$type":"Game.Test.Garage"}.
struct Garage {
    static constexpr const char* kSerialTag = "Game.Test.Garage";
    std::vector<int> Cars;
    template <class S> static void SerialFields(S& s) { s.Field("Cars", &Garage::Cars); }
};

struct Other {
    static constexpr const char* kSerialTag = "Game.Test.Other";
    template <class S> static void SerialFields(S&) {}
};

// Starts the message for a value that cannot be given. The key follows, with the v1_3_ prefix when
// a load finds the trouble and without it when a later read does.
const std::string kLoadError = "BaseProfile: Error loading value with key = ";

TEST(Profile, ADefaultReadIsStoredAndSurvivesARestartWithItsKind) {
    ProfileWorld p;
    BaseProfile::Load();
    EXPECT_TRUE(p.w.log.Contains("List of keys is empty."));
    // ResolveValue stores the default it hands out, which is why Foo is written by the flush
    // below.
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
    // Loading marks nothing as changed, so a flush right after a start has no values to write.
    EXPECT_TRUE(BaseProfile::ListOfChanges().empty());
}

TEST(Profile, CorruptStoredValuesAreReportedAndFallBackToDefaultsWithoutBeingOverwritten) {
    ProfileWorld p;
    // Stored and flushed normally first, so that the directory lists all six keys; five of the
    // rows are then spoiled behind the profile's back.
    for (const char* key : {"BadJson", "BadTag", "Missing", "Number", "Bare", "Good"})
        BaseProfile::StoreValue(int32_t{4}, key);
    BaseProfile::MainThreadSerialize();
    const std::map<std::string, std::string> bad = {
        {"BadJson", "{\"$content\":"},
        {"BadTag", R"({"$content":1,"$type":"Game.NoSuchType"})"},
        {"Bare", "[1,2]"},
    };
    for (const auto& [key, text] : bad)
        Game::Settings().SetString("v1_3_" + key, text);
    Game::Settings().SetInt("v1_3_Number", 12);
    Game::Settings().DeleteKey("v1_3_Missing");
    // Restart reopens the store, so the damage must be committed first.
    Game::Settings().Save();

    p.Restart();
    // Each names its key and why; an unknown type may yet become known, so it is only a warning.
    struct Expected {
        const char* key;
        Engine::LogLevel level;
        const char* why;
    };
    for (const Expected& e : std::vector<Expected>{
             {"BadJson", Engine::LogLevel::Error, "parse error"},
             {"Bare", Engine::LogLevel::Error, "an array without a \"$type\""},
             {"Number", Engine::LogLevel::Error, "stored as a number"},
             {"Missing", Engine::LogLevel::Error, ""},
             {"BadTag", Engine::LogLevel::Warning, "names the unknown type \"Game.NoSuchType\""}}) {
        SCOPED_TRACE(e.key);
        bool found = false;
        for (const Engine::LogEntry& line : p.w.log.Entries())
            found |= line.level == e.level &&
                     line.message.find("v1_3_" + std::string(e.key)) != std::string::npos &&
                     line.message.find(e.why) != std::string::npos;
        EXPECT_TRUE(found);
        EXPECT_EQ(BaseProfile::ResolveValue<int32_t>(e.key, 9), 9);
    }
    EXPECT_TRUE(p.w.log.Contains(kLoadError + "v1_3_Missing", Engine::LogLevel::Error));
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Good"), 4);
    // The default handed out for an unreadable row is not kept, so a read without a default still
    // raises.
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("BadJson"), BaseProfile::NullValueStoredExeption);

    // The default went where nothing was stored; what could not be read stays as it was.
    BaseProfile::MainThreadSerialize();
    p.Restart();
    // Missing had no row to protect, so its default of 9 was stored and written.
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Missing"), 9);
    for (const auto& [key, text] : bad)
        EXPECT_EQ(p.Stored(key), text) << key;
    EXPECT_EQ(Game::Settings().GetInt("v1_3_Number"), 12);
    // Until the game stores the key itself.
    BaseProfile::StoreValue(int32_t{5}, "BadJson");
    BaseProfile::MainThreadSerialize();
    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("BadJson"), 5);
}

// Types no code had touched when the profile loaded: found by their tags only once something
// registers them.
struct LateRecord {
    static constexpr const char* kSerialTag = "Game.Test.LateRecord";
    int A = 0;
    template <class S> static void SerialFields(S& s) { s.Field("A", &LateRecord::A); }
};
// Read by value, while LateRecord is first read through a shared pointer: both ways of asking must
// make the type known.
struct LateByValue {
    static constexpr const char* kSerialTag = "Game.Test.LateByValue";
    std::string B;
    template <class S> static void SerialFields(S& s) { s.Field("B", &LateByValue::B); }
};

TEST(Profile, AValueOfATypeNotYetKnownIsKeptAsStoredLoggedOnceAndReadOnceKnown) {
    ProfileWorld p;
    const std::map<std::string, std::string> stored = {
        {"Late", R"({"A":5,"$type":"Game.Test.LateRecord"})"},
        {"LateValue", R"({"B":"kept","$type":"Game.Test.LateByValue"})"},
        {"Never", R"({"C":1,"$type":"Game.Test.NeverDefined"})"},
    };
    // Storing an int first gets each key listed in the directory; its row is then replaced by text
    // of the other type.
    for (const auto& [key, text] : stored)
        BaseProfile::StoreValue(int32_t{0}, key);
    BaseProfile::MainThreadSerialize();
    for (const auto& [key, text] : stored)
        Game::Settings().SetString("v1_3_" + key, text);
    Game::Settings().Save();

    p.Restart();
    // Three rows, three unknown types. A type stays registered for the whole process, so the count
    // holds only while no earlier test has read LateRecord or LateByValue.
    EXPECT_EQ(p.w.log.Count(Engine::LogLevel::Warning), 3);
    EXPECT_EQ(p.w.log.Count(Engine::LogLevel::Error), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(BaseProfile::ResolveValue<int32_t>("Never", 7), 7);
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(p.w.log.Count(Engine::LogLevel::Warning), 3) << "logged once, at the load";
    // Resolving Never with a default and flushing must not replace its text by the 7.
    for (const auto& [key, text] : stored)
        EXPECT_EQ(p.Stored(key), text) << key;

    // The first read as its type makes the type known, and the stored value is what it gives.
    auto fallback = std::make_shared<LateRecord>();
    fallback->A = 1;
    const auto late = BaseProfile::ResolveValue("Late", fallback);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->A, 5);
    // The row is decoded once and then held, so both reads give the same pointer.
    EXPECT_EQ(BaseProfile::GetValue<std::shared_ptr<LateRecord>>("Late"), late) << "held as one object";
    EXPECT_EQ(BaseProfile::GetValue<LateByValue>("LateValue").B, "kept");
    BaseProfile::MainThreadSerialize();
    p.w.log.Clear();
    p.Restart();
    // Restart forgets the values but not the registered types, so Late and LateValue now load
    // without a warning.
    EXPECT_EQ(p.w.log.Count(Engine::LogLevel::Warning), 1) << "only the type that never comes";
    EXPECT_EQ(BaseProfile::GetValue<LateRecord>("Late").A, 5);
    EXPECT_EQ(p.Stored("Never"), stored.at("Never"));
}

// The directory lists the keys the profile loads; the rows are what holds the values. Every kind of
// damage to the directory is repaired from the rows, and no value is reset to its default.
TEST(Profile, ADamagedKeyDirectoryIsRebuiltFromTheStoredValues) {
    struct Case {
        const char* name;
        std::function<void(Engine::SettingsStore&)> damage;
        const char* clause;
    };
    // Each case starts from four keys at entries 0 to 3: QualityLevel, Language, and the length
    // and one element of Relations. Hence 2147483647 - 4 = 2147483643 missing entries for the huge
    // length, and 3 entries beyond a length of 1.
    const std::vector<Case> cases = {
        {"length missing", [](auto& s) { s.DeleteKey("v1_3_SomeKeyLength"); }, "its length is missing"},
        {"length huge", [](auto& s) { s.SetInt("v1_3_SomeKeyLength", INT32_MAX); },
         "2147483643 of its 2147483647 entries are missing"},
        {"length negative", [](auto& s) { s.SetInt("v1_3_SomeKeyLength", -3); }, "its length is -3"},
        {"length text", [](auto& s) { s.SetString("v1_3_SomeKeyLength", "4"); }, "its length is not an int"},
        {"length short", [](auto& s) { s.SetInt("v1_3_SomeKeyLength", 1); },
         "3 entries lie beyond its length"},
        {"entry missing", [](auto& s) { s.DeleteKey("v1_3_SomeKey1"); }, "1 of its 4 entries are missing"},
        {"entry not text", [](auto& s) { s.SetInt("v1_3_SomeKey3", 5); }, "1 entry is not a text"},
        {"entries gone",
         [](auto& s) {
             for (int i = 0; i < 4; ++i)
                 s.DeleteKey("v1_3_SomeKey" + std::to_string(i));
         },
         "4 of its 4 entries are missing"},
        {"whole directory gone",
         [](auto& s) {
             s.DeleteKey("v1_3_SomeKeyLength");
             for (int i = 0; i < 4; ++i)
                 s.DeleteKey("v1_3_SomeKey" + std::to_string(i));
         },
         "4 stored values are not listed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileWorld p;
        BaseProfile::StoreValue(int32_t{120}, "QualityLevel");
        BaseProfile::StoreValue(std::string("zh"), "Language");
        BaseProfile::StoreArray(std::vector<int32_t>{3}, "Relations");
        BaseProfile::MainThreadSerialize();
        c.damage(Game::Settings());
        Game::Settings().Save();

        const auto started = std::chrono::steady_clock::now();
        p.Restart();
        // The limit matters for the huge length: the load must not look up 2147483647 entries one
        // by one.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_TRUE(p.w.log.Contains("BaseProfile: the key directory was damaged", Engine::LogLevel::Error));
        EXPECT_TRUE(p.w.log.Contains(c.clause)) << "expected: " << c.clause;
        EXPECT_EQ(BaseProfile::ResolveValue<int32_t>("QualityLevel", 9), 120);
        EXPECT_EQ(BaseProfile::ResolveValue<std::string>("Language", "en"), "zh");
        EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("Relations"), std::vector<int32_t>{3});
        // A fifth key: added to the four that were rebuilt, it takes entry 4 and makes the length
        // 5, so entry 5 must not exist.
        BaseProfile::StoreValue(true, "Added");
        BaseProfile::MainThreadSerialize();

        p.w.log.Clear();
        p.Restart();
        EXPECT_FALSE(p.w.log.Contains("damaged")) << "the rebuilt directory is sound";
        EXPECT_EQ(p.DirectoryLength(), 5);
        EXPECT_FALSE(Game::Settings().HasKey("v1_3_SomeKey5"));
        EXPECT_EQ(BaseProfile::GetValue<int32_t>("QualityLevel"), 120);
        EXPECT_TRUE(BaseProfile::GetValue<bool>("Added"));
    }
}

TEST(Profile, KeysNamingTheDirectorysOwnEntriesAreNotStored) {
    ProfileWorld p;
    BaseProfile::StoreValue(int32_t{1}, "Kept");
    BaseProfile::StoreValue(int32_t{7}, "SomeKey0");
    EXPECT_TRUE(
        p.w.log.Contains("the key SomeKey0 names an entry of the key directory", Engine::LogLevel::Error));
    // An array under that name would put its length on the directory's.
    EXPECT_FALSE(BaseProfile::ResolveArray<int32_t>("SomeKey"));
    BaseProfile::StoreArray(std::vector<int32_t>{4, 5}, "SomeKey");
    // None of these is an entry's name: entries are SomeKey and a plain index, without sign or
    // leading zero. With Kept they make the 6 keys listed.
    for (const char* fine : {"SomeKey", "SomeKeys", "SomeKey01", "SomeKey-1", "Other0"})
        BaseProfile::StoreValue(int32_t{2}, fine);
    BaseProfile::MainThreadSerialize();
    EXPECT_EQ(p.DirectoryLength(), 6);
    EXPECT_EQ(p.DirectoryEntry(0), "Kept");
    p.w.log.Clear();
    p.Restart();
    EXPECT_FALSE(p.w.log.Contains("damaged"));
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Kept"), 1);
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("SomeKey01"), 2);
    EXPECT_FALSE(BaseProfile::IsCached("SomeKey0"));
}

TEST(Profile, ASoundDirectoryKeepsItsOrderAndRepeatsAndListsNothingUnstored) {
    ProfileWorld p;
    for (const char* key : {"b", "a", "c"})
        BaseProfile::StoreValue(int32_t{1}, key);
    BaseProfile::MainThreadSerialize();
    // Clearing removes the row but leaves the key in the directory, so storing it again adds a
    // second entry: b, a, c, a. Loading must keep that repeat and not take it for damage.
    BaseProfile::ClearValue("a");
    BaseProfile::StoreValue(int32_t{2}, "a");
    BaseProfile::MainThreadSerialize();
    Game::Settings().SetString("lang", "en"); // outside the profile: not a value it lost
    Game::Settings().Save();
    p.Restart();
    EXPECT_FALSE(p.w.log.Contains("damaged"));
    EXPECT_EQ(BaseProfile::ListOfKeys(), (std::vector<std::string>{"b", "a", "c", "a"}));
    EXPECT_FALSE(BaseProfile::IsCached("lang"));
}

TEST(Profile, ReadsConvertBetweenScalarKindsAndRefuseOtherComposites) {
    ProfileWorld p;
    BaseProfile::SetSoundVolume(0.25f);
    BaseProfile::StoreValue(int32_t{3}, "Count");
    BaseProfile::StoreValue(std::make_shared<Garage>(), "Garage");
    // Set as a float but kept as a double; 0.25 is exact in binary, so nothing is lost on the way.
    EXPECT_EQ(BaseProfile::GetValue<BaseProfile::Value>("SoundVolume").kind(),
              BaseProfile::Value::Kind::Double);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(BaseProfile::GetValue<float>("Count"), 3.f);
    EXPECT_EQ(BaseProfile::GetValue<std::optional<int64_t>>("Count"), 3);
    // Scalars convert to one another, as the int 3 reads as 3.f above, but a composite converts to
    // neither a number nor another composite.
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Garage"), Game::GlobalComponent::ValueTypeError);
    EXPECT_THROW(BaseProfile::GetValue<std::shared_ptr<Other>>("Garage"),
                 Game::GlobalComponent::ValueTypeError);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 1.f);
    EXPECT_FALSE(BaseProfile::SkipTraining());
}

TEST(Profile, MissingKeysRaiseOrLogAsEachReadPromises) {
    ProfileWorld p;
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Nope"), BaseProfile::NullValueStoredExeption);
    // No int can stand for an absent value, so this read logs the key and raises; the shared
    // pointer below answers nullptr instead.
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
    // The flush encodes the object as it stands at that time, so the 5 added after StoreValue is
    // written.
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
    // The shorter array replaces KLength and K0 to K2. K3 and K4 keep their rows, but a length of
    // 3 keeps them out of the array.
    BaseProfile::StoreArray(std::vector<int32_t>{7, 8, 9}, "K");
    BaseProfile::MainThreadSerialize();
    p.Restart();
    EXPECT_EQ(*BaseProfile::ResolveArray<int32_t>("K"), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_TRUE(BaseProfile::HasKey("K3"));
    EXPECT_TRUE(BaseProfile::HasKey("K4"));

    // With no array stored yet, the append puts the element at index 0 and sets the length to 1.
    BaseProfile::StoreLastElementOfArray(std::string("first"), "Fresh");
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("FreshLength"), 1);
    EXPECT_EQ(*BaseProfile::ResolveArray<std::string>("Fresh"), std::vector<std::string>{"first"});

    BaseProfile::ClearArray("K");
    // Clearing leaves the length behind as 0, and an array of length 0 reads as absent, not as
    // empty.
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("KLength"), 0);
    EXPECT_FALSE(BaseProfile::HasKey("K0"));
    EXPECT_FALSE(BaseProfile::ResolveArray<int32_t>("K"));
}

TEST(Profile, AnAbsentArraysExistenceCheckLeavesMinusOneWhichStillAppendsAtZero) {
    ProfileWorld p;
    int length = 0;
    EXPECT_FALSE(BaseProfile::IsArrayExist("Bought", length));
    // -1 marks an array that was asked for but never stored. Unlike a length of 0 it reads as an
    // empty array, hence the engaged result below.
    EXPECT_EQ(length, -1);
    ASSERT_TRUE(BaseProfile::ResolveArray<int32_t>("Bought"));
    EXPECT_TRUE(BaseProfile::ResolveArray<int32_t>("Bought")->empty());
    // The append must treat -1 as 0: counting on from -1 would write the element to Bought-1 and
    // leave the length at 0.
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
    // The length still says 3, so the array keeps its size and the lost element reads as int's 0
    // in its place, which leaves the 3 at index 2.
    EXPECT_EQ(*values, (std::vector<int32_t>{1, 0, 3}));
    EXPECT_TRUE(p.w.log.Contains(kLoadError + "v1_3_Relations1"));
    // The load reported this element under its prefixed name. With the key cleared, the array read
    // itself reports it, without the prefix.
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
    // Gone, Again and the repeated Again: clearing took away rows but no entries.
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
    // A setting outside the profile, to show that the button empties the whole store and not only
    // the profile's rows.
    Game::Settings().SetString("lang", "en");
    Game::ClearPrefsButton button;
    button.Click();
    EXPECT_FALSE(Game::Settings().HasKey("lang"));
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Money"), BaseProfile::NullValueStoredExeption);
    BaseProfile::StoreValue(int32_t{5}, "Money");
    BaseProfile::MainThreadSerialize();
    p.Restart();
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("Money"), 5);
    // The list of keys was forgotten as well: Money counts as new, is listed again, and is the
    // only entry.
    EXPECT_EQ(p.DirectoryLength(), 1);
}

TEST(Profile, ClearingProgressKeepsSettingsAndRunsTheOtherSubsystemsStepsInOrder) {
    ProfileWorld p;
    std::vector<std::string> steps;
    using Step = BaseProfile::ClearStep;
    // Set in another order than the expected one, so the result shows the profile's own order and
    // not that of the registrations.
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
    // The steps are kept in static state and write to the local vector by reference, so they must
    // be unset before it goes out of scope.
    for (auto step : {Step::CompletedTrainings, Step::BoughtItems, Step::Loadout, Step::PlayerRelations,
                      Step::PlayerInfo, Step::UniquePickups})
        BaseProfile::SetClearStep(step, nullptr);
}

// ---- the migration ----

struct Player {
    int money = 0, exp = 0, points = 0;
    Player() {
        // Getters for money, exp and points, then the setters in the same order. They hold this,
        // so a Player must not be copied or moved and must outlive the steps of the world; the
        // tests declare it before ProfileWorld, so it is destroyed later.
        Game::SyncStoredData::PlayerInfo = {[this] { return money; },   [this] { return exp; },
                                            [this] { return points; },  [this](int v) { money = v; },
                                            [this](int v) { exp = v; }, [this](int v) { points = v; }};
    }
    ~Player() { Game::SyncStoredData::PlayerInfo = {}; }
};

// Sets the fields after AddComponent and before the first step, in which the migration runs. With
// these rates money is halved and exp doubled.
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
    // Uzi and Bat together add 6000 to the 1000 held, and 7000 * 0.5 = 3500. Exp goes from 10 to
    // 10 * 2 = 20, and points have no rate.
    EXPECT_EQ(player.money, 3500);
    EXPECT_EQ(player.exp, 20);
    EXPECT_EQ(player.points, 4);
    EXPECT_FALSE(BaseProfile::ResolveValue<bool>("Uzi", false)); // cleared with the progress
    EXPECT_EQ(Game::Settings().GetString("VersionKey"), "1.3");
    EXPECT_EQ(sync->debug, "old money 7000, new money 3500 \n old exp 10, new exp 20");
    // The panel is still up after about 4 s and gone by about 5.3 s, 80 steps later.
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
    // Nothing was there to convert, but the version is written all the same; it is what stops the
    // next run.
    EXPECT_EQ(Game::Settings().GetString("VersionKey"), "1.3");
    player.money = 800; // earned in this version
    auto* again = AddMigration(p, true, nullptr);
    p.w.Step(1);
    // A second conversion would have left 800 * 0.5 = 400.
    EXPECT_EQ(player.money, 800);
    EXPECT_EQ(again->debug, "User already have version actual key");
}

TEST(SyncStoredData, DoesNothingWhenSwitchedOff) {
    Player player;
    ProfileWorld p;
    player.money = 1000;
    auto* panel = p.w.Create("panel");
    AddMigration(p, false, panel);
    // 600 steps are 10 s, well past the time by which a running migration has hidden its panel.
    p.w.Step(600, 1.f / 60);
    EXPECT_EQ(player.money, 1000);
    EXPECT_FALSE(Game::Settings().HasKey("VersionKey"));
    EXPECT_TRUE(panel->activeSelf());
}

} // namespace
