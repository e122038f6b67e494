/*
 * Follows localisation from the raw table text up to the labels and pictures on screen. The
 * manager and the settings store are shared by the whole process, so the fixtures drop both before
 * and after each test. The manager takes its language from the stored "lang" when it is first
 * asked for, so a test that wants another one stores it before calling GetInstance.
 * ScratchLocalization adds tables of the test's own; the plain fixture reads those in the assets
 * folder in use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/FrontEndTypes.h"
#include "ui/localization/LocalizationImage.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationText.h"

using Game::LocalizationManager;
using Problems = std::vector<LocalizationManager::Problem>;

namespace {

// One file's text and the whole table it must give; an entry too many fails as surely as one
// missing.
struct ParseCase {
    const char* text;
    LocalizationManager::Table expected;
};

class ParseTableTest : public ::testing::TestWithParam<ParseCase> {};

// Test names show the entry text, not the bytes of the case.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.text));
}

// A fresh profile and a manager built again from it.
struct LocalizationTest : ::testing::Test {
    // w is built before this body and destroyed after the destructor's, so both resets run while
    // this test's own profile folder is in place.
    LocalizationTest() { Reset(); }
    ~LocalizationTest() override { Reset(); }
    // Also called inside loops, to make the next GetInstance read the stored language anew.
    static void Reset() {
        LocalizationManager::ResetInstance();
        Game::ResetSettings();
    }
    Engine::Testing::World w;
};

} // namespace

TEST_P(ParseTableTest, SplitsEntriesAtLineFeedsAndKeysAtTheFirstEquals) {
    EXPECT_EQ(LocalizationManager::ParseTable(GetParam().text), GetParam().expected);
}

// In the last case the first line has an empty key and the second a text that is not UTF-8, so
// only b remains.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseTableTest,
    ::testing::Values(ParseCase{"a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
                      // Nothing is trimmed: spaces and a carriage return stay.
                      ParseCase{"key = text\r\nnext=x", {{"key ", " text\r"}, {"next", "x"}}},
                      // A text ends at a second "=".
                      ParseCase{"k=v=w", {{"k", "v"}}},
                      // Entries without "=" (and the empty one after a final line feed) are skipped.
                      ParseCase{"junk\nk=v\n", {{"k", "v"}}},
                      // The first of repeated keys is kept.
                      ParseCase{"k=first\nk=second", {{"k", "first"}}}, ParseCase{"empty=", {{"empty", ""}}},
                      ParseCase{"", {}},
                      // A byte-order mark is the file's, not the first key's.
                      ParseCase{"\xEF\xBB\xBF" "a=1", {{"a", "1"}}},
                      // Empty lines, also those of a file written with CR LF, are passed over.
                      ParseCase{"a=1\n\n\r\nb=2", {{"a", "1"}, {"b", "2"}}},
                      // Bad entries go; the rest of the file stays.
                      ParseCase{"=orphan\na=\xFF\xFE\nb=好", {{"b", "好"}}}));

// Each expected problem pairs a line number, counted from 1, with the exact message.
struct ProblemCase {
    const char* text;
    Problems expected;
};

class ParseProblemsTest : public ::testing::TestWithParam<ProblemCase> {};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.text));
}

TEST_P(ParseProblemsTest, BadEntriesAreNamedByLine) {
    Problems problems;
    LocalizationManager::ParseTable(GetParam().text, &problems);
    EXPECT_EQ(problems, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseProblemsTest,
    ::testing::Values(ProblemCase{"a=1\nb=2\n", {}}, ProblemCase{"a=1\n\nb=2", {}},
                      ProblemCase{"a=1\njunk\nb=2", {{2, "no \"=\" between key and text"}}},
                      ProblemCase{"=x", {{1, "empty key"}}},
                      ProblemCase{"a=1\na=2", {{2, "key \"a\" given again; the first entry is kept"}}},
                      // Cut-off and overlong sequences, and a lone continuation byte.
                      ProblemCase{"a=\xE5\xA5\nb=\xC0\xAF\nc=\x80", {{1, "not UTF-8 text"},
                                                                          {2, "not UTF-8 text"},
                                                                          {3, "not UTF-8 text"}}}));

TEST(LocalizationLoad, BrokenFilesAreReportedByNameAndKeepWhatCanBeRead) {
    struct Case {
        // No value stands for a file that could not be read, an empty string for one that was read
        // and holds nothing; each has its own message.
        std::optional<std::string> text;
        size_t entries;
        const char* error;
    };
    const Case cases[] = {
        {std::nullopt, 0, "Localization file localization/xx.txt is missing or unreadable"},
        {"", 0, "Localization file localization/xx.txt holds no entries"},
        {"\n\n", 0, "Localization file localization/xx.txt holds no entries"},
        {"a=1\nbroken\nb=2", 2, "Localization file localization/xx.txt, line 2: no \"=\" between key and text"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one error below covers that case alone.
        Engine::LogCapture log;
        auto table = LocalizationManager::LoadTable("localization/xx.txt", c.text);
        // A bad line costs only itself: a and b are both kept around "broken", which gives 2
        // entries.
        EXPECT_EQ(table.size(), c.entries) << c.error;
        EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error)) << c.error;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << c.error;
    }
}

// Localisation files of the test's own, read by a freshly built manager.
struct ScratchLocalization : LocalizationTest {
    std::filesystem::path folder = Engine::Testing::MakeTempFolder("vantage-localization");
    std::string previous;
    // Runs after the base has dropped the old manager and before the test builds a new one, which
    // is when the tables are read. The subfolder is made here because Write only opens the file
    // and would fail without it.
    ScratchLocalization() {
        if (const char* p = std::getenv("VANTAGE_ASSETS")) previous = p;
        setenv("VANTAGE_ASSETS", folder.c_str(), 1);
        std::filesystem::create_directories(folder / "localization");
    }
    // Runs before the base destructor: the variable is put back first, then the manager holding
    // the scratch tables is dropped, so the next one reads from the usual folder.
    ~ScratchLocalization() override {
        // Empty means the variable was not set on entry, so it is removed again and not left as an
        // empty string.
        if (previous.empty())
            unsetenv("VANTAGE_ASSETS");
        else
            setenv("VANTAGE_ASSETS", previous.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Write(const char* language, const std::string& text) {
        std::ofstream(folder / "localization" / (std::string(language) + ".txt"), std::ios::binary) << text;
    }
};

TEST_F(ScratchLocalization, AMissingTableLeavesTheOtherLanguageWorking) {
    // Only the Chinese table is written; the English one is left out on purpose.
    Write("zh", "title=标题");
    LocalizationManager& m = LocalizationManager::GetInstance();
    // The current language is zh, yet the English file is already reported: building the manager
    // reads both tables.
    EXPECT_TRUE(w.log.Contains("Localization file localization/en.txt is missing", Engine::LogLevel::Error));
    EXPECT_EQ(m.GetValue("title"), std::optional<std::string>("标题"));
    m.setLang("en");
    // A key missing from the current language gives no value; the Chinese text does not step in.
    EXPECT_EQ(m.GetValue("title"), std::nullopt);
}

TEST_F(ScratchLocalization, KeysThatOnlyOneTableHoldsAreReported) {
    Write("zh", "both=甲\nonlyZh=乙");
    Write("en", "both=A\nonlyEn=B");
    // Called only to build the manager, which compares the two tables as it loads them.
    LocalizationManager::GetInstance();
    EXPECT_TRUE(w.log.Contains("Localization file localization/en.txt has no entry for key \"onlyZh\"",
                               Engine::LogLevel::Error));
    EXPECT_TRUE(w.log.Contains("Localization file localization/zh.txt has no entry for key \"onlyEn\"",
                               Engine::LogLevel::Error));
    // One error for each key that lacks a partner, and none for "both".
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 2);
}

TEST_F(ScratchLocalization, ALabelWithoutTextIsReportedOncePerLanguage) {
    Write("zh", "shared=共有\nzhOnly=中文");
    Write("en", "shared=Shared");
    Game::RegisterFrontEndTypes();
    std::vector<Engine::Text*> labels;
    // Two labels share a key that only the Chinese table has, and the third uses a key that
    // neither has.
    for (const char* key : {"zhOnly", "zhOnly", "nowhere"}) {
        Engine::SceneObject* o = w.Create(key);
        labels.push_back(o->AddComponent<Engine::Text>());
        // Something to overwrite, so that an empty text later shows that the label blanked it.
        labels.back()->text = "placeholder";
        o->AddComponent<Game::LocalizationText>()->key = key;
    }
    // Several frames, so that a report repeated on every frame would show up in the counts.
    w.Step(3);
    EXPECT_EQ(labels[0]->text, "中文");
    EXPECT_EQ(labels[2]->text, "");
    EXPECT_TRUE(w.log.Contains("Localization: no text for key \"nowhere\" in localization/zh.txt",
                               Engine::LogLevel::Error));
    // Drops the errors so far, among them the one about zhOnly missing from the English table at
    // load, so that the count below starts at the switch.
    w.log.Clear();

    Game::ChangeLanguage();
    w.Step(3);
    // The Chinese text must not linger after the switch: without an English one the label goes
    // blank.
    EXPECT_EQ(labels[0]->text, "");
    EXPECT_EQ(labels[1]->text, "");
    // Two labels share the key and each key is reported once, for the table that lacks it.
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(w.log.Contains("Localization: no text for key \"zhOnly\" in localization/en.txt",
                               Engine::LogLevel::Error));
}

TEST_F(LocalizationTest, AFreshProfileGetsChineseAndStoresIt) {
    LocalizationManager& m = LocalizationManager::GetInstance();
    EXPECT_EQ(m.language, "zh");
    // The default is written back to the store as well as used, so the next start finds a language
    // already chosen.
    EXPECT_EQ(Game::Settings().GetString("lang"), "zh");
    EXPECT_EQ(m.GetValue("menu_play"), std::optional<std::string>("开始游戏"));
    EXPECT_EQ(m.GetValue("no such key"), std::nullopt);
    // Later calls give the same object, so a reference stays valid until ResetInstance.
    EXPECT_EQ(&m, &LocalizationManager::GetInstance());
}

TEST_F(LocalizationTest, AnyCodeButChineseReadsTheEnglishTable) {
    for (const char* code : {"en", "fr"}) {
        Reset();
        Game::Settings().SetString("lang", code);
        LocalizationManager& m = LocalizationManager::GetInstance();
        // The unknown code is kept as it is and not turned into "en"; only the choice of table
        // falls back to English.
        EXPECT_EQ(m.language, code);
        EXPECT_EQ(m.GetValue("menu_play"), std::optional<std::string>("Play")) << code;
    }
}

TEST_F(LocalizationTest, CodeBuiltTextsPickChineseOnlyForZh) {
    // "fr" stands for every code that is not zh; it gets the second text just as "en" does.
    for (const auto& [code, expected] : {std::pair{"zh", "中"}, {"en", "en"}, {"fr", "en"}}) {
        Reset();
        Game::Settings().SetString("lang", code);
        EXPECT_STREQ(LocalizationManager::Pick("中", "en"), expected) << code;
    }
}

TEST_F(LocalizationTest, TheSwitchIsOnDiskAtOnce) {
    LocalizationManager::GetInstance();
    // A fresh profile starts in Chinese, so a single switch must leave "en" in the store.
    Game::ChangeLanguage();
    // Closed without a save: only what the switch wrote itself is found again.
    Game::ResetSettings();
    EXPECT_EQ(Game::Settings().GetString("lang"), "en");
}

TEST_F(LocalizationTest, TheSwitchTogglesAndKeepsStoreAndManagerTogether) {
    // Starts from a code that is neither of the two: the first switch goes to zh, and from there
    // it alternates.
    Game::Settings().SetString("lang", "fr");
    // The reference is taken once and used after each switch, so the switch must change this
    // manager and not build another.
    LocalizationManager& m = LocalizationManager::GetInstance();
    for (const char* expected : {"zh", "en", "zh"}) {
        Game::ChangeLanguage();
        EXPECT_EQ(m.language, expected);
        EXPECT_EQ(Game::Settings().GetString("lang"), expected);
    }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndPutBackForeignText) {
    Game::RegisterFrontEndTypes();
    Engine::SceneObject* o = w.Create("Label");
    auto* text = o->AddComponent<Engine::Text>();
    o->AddComponent<Game::LocalizationText>()->key = "menu_play";
    // A key in neither table: the label must blank its placeholder and not leave it on screen.
    Engine::SceneObject* missing = w.Create("Missing");
    auto* missingText = missing->AddComponent<Engine::Text>();
    missingText->text = "placeholder";
    missing->AddComponent<Game::LocalizationText>()->key = "no such key";

    w.Step(1);
    EXPECT_EQ(text->text, "开始游戏");
    EXPECT_EQ(missingText->text, "");

    // Both labels already exist here; the next frame must pick up the change without their being
    // rebuilt.
    Game::ChangeLanguage();
    w.Step(1);
    EXPECT_EQ(text->text, "Play");

    // Stands for other code writing to the same Text. The label has to put its own text back on
    // the next frame even though the language did not change.
    text->text = "something else";
    w.Step(1);
    EXPECT_EQ(text->text, "Play");
}

TEST_F(LocalizationTest, ImagesShowThePictureOfTheLanguageAndKeepTheirsForOtherCodes) {
    // Stored before the first frame, so the first picture chosen is the English one and the switch
    // below has a visible effect.
    Game::Settings().SetString("lang", "en");
    Engine::SceneObject* o = w.Create("Logo");
    auto* image = o->AddComponent<Engine::Image>();
    auto* pictures = o->AddComponent<Game::LocalizationImage>();
    pictures->zh = "ui/logo_zh.png";
    pictures->en = "ui/logo_en.png";

    w.Step(1);
    EXPECT_EQ(image->spritePath, "ui/logo_en.png");
    Game::ChangeLanguage();
    w.Step(1);
    EXPECT_EQ(image->spritePath, "ui/logo_zh.png");
    // Set on the manager directly, since ChangeLanguage only moves between zh and en.
    LocalizationManager::GetInstance().setLang("fr");
    w.Step(1);
    // Pictures do not fall back to English as texts do: a code without a picture leaves the last
    // one, here the Chinese logo.
    EXPECT_EQ(image->spritePath, "ui/logo_zh.png");
    // The component still takes note of the new code, though the picture stays.
    EXPECT_EQ(pictures->key, "fr");
}
