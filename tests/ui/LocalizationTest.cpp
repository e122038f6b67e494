#include <gtest/gtest.h>

#include "core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/FrontEndTypes.h"
#include "ui/localization/LocalizationImage.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationText.h"

using Game::LocalizationManager;

namespace {

struct ParseCase {
    const char* text;
    LocalizationManager::Table expected;
};

class ParseTableTest : public ::testing::TestWithParam<ParseCase> {};

// A fresh profile and a manager built again from it.
struct LocalizationTest : ::testing::Test {
    LocalizationTest() { Reset(); }
    ~LocalizationTest() override { Reset(); }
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
                      ParseCase{"", {}}));

TEST_F(LocalizationTest, AFreshProfileGetsChineseAndStoresIt) {
    LocalizationManager& m = LocalizationManager::GetInstance();
    EXPECT_EQ(m.language, "zh");
    EXPECT_EQ(Game::Settings().GetString("lang"), "zh");
    EXPECT_EQ(m.GetValue("menu_play"), std::optional<std::string>("开始游戏"));
    EXPECT_EQ(m.GetValue("no such key"), std::nullopt);
    EXPECT_EQ(&m, &LocalizationManager::GetInstance());
}

TEST_F(LocalizationTest, AnyCodeButChineseReadsTheEnglishTable) {
    for (const char* code : {"en", "fr"}) {
        Reset();
        Game::Settings().SetString("lang", code);
        LocalizationManager& m = LocalizationManager::GetInstance();
        EXPECT_EQ(m.language, code);
        EXPECT_EQ(m.GetValue("menu_play"), std::optional<std::string>("Play")) << code;
    }
}

TEST_F(LocalizationTest, TheSwitchTogglesAndKeepsStoreAndManagerTogether) {
    Game::Settings().SetString("lang", "fr");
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
    Engine::SceneObject* missing = w.Create("Missing");
    auto* missingText = missing->AddComponent<Engine::Text>();
    missingText->text = "placeholder";
    missing->AddComponent<Game::LocalizationText>()->key = "no such key";

    w.Step(1);
    EXPECT_EQ(text->text, "开始游戏");
    EXPECT_EQ(missingText->text, "");

    Game::ChangeLanguage();
    w.Step(1);
    EXPECT_EQ(text->text, "Play");

    text->text = "something else";
    w.Step(1);
    EXPECT_EQ(text->text, "Play");
}

TEST_F(LocalizationTest, ImagesShowThePictureOfTheLanguageAndKeepTheirsForOtherCodes) {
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
    LocalizationManager::GetInstance().setLang("fr");
    w.Step(1);
    EXPECT_EQ(image->spritePath, "ui/logo_zh.png");
    EXPECT_EQ(pictures->key, "fr");
}
