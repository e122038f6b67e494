/*
 * Steps the start-up detection screen in a test world and checks what it shows and which loader it
 * calls. The fixture links a bar, a text, a result panel and two counting loaders to one
 * component. The first test samples the screen after each physics step until the menu load, while
 * the others call the button handlers and the memory check directly. The profile flag is state
 * that outlives a world, so the fixture resets it around each test.
 */
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "core/startup/PerformanceDetecting.h"

using namespace StartupTest;

namespace {

struct DetectionTest : StartupWorld {
    Engine::Image* bar = nullptr;
    Engine::Text* text = nullptr;
    Engine::SceneObject* panel = nullptr;
    CountingLoad* menu = nullptr;
    CountingLoad* bonus = nullptr;
    Game::PerformanceDetecting* detection = nullptr;

    void SetUp() override {
        bar = w.Create("Bar")->AddComponent<Engine::Image>();
        text = w.Create("Percent")->AddComponent<Engine::Text>();
        panel = w.Create("ResultPanel");
        menu = w.Create("MenuLoader")->AddComponent<CountingLoad>();
        bonus = w.Create("BonusLoader")->AddComponent<CountingLoad>();
        Engine::SceneObject* o = w.Create("Detection");
        o->SetActive(false); // fields first, as a scene load sets them
        detection = o->AddComponent<Game::PerformanceDetecting>();
        detection->ProgressBar = bar;
        detection->ProgressText = text;
        detection->ResultPanel = panel;
        detection->MainMenuLoader = menu;
        detection->BonusGameLoader = bonus;
        o->SetActive(true);
    }
};

// One entry per change of the text, with the bar's fill and the time at the step where the new
// text was first seen.
struct Shown {
    std::string text;
    float fill;
    double time;
};

} // namespace

TEST_F(DetectionTest, BarClimbsTo79PercentThenShows75AndHandsBackToTheMenuOnce) {
    EXPECT_EQ(bar->type, Engine::ImageType::Filled);
    std::vector<Shown> shown;
    // The limit of 400 steps, 8 s, ends the loop if the menu is never loaded; the hand-over is due
    // soon after 4 s.
    for (int i = 0; i < 400 && menu->loads == 0; ++i) {
        w.StepPhysics(1);
        if (shown.empty() || shown.back().text != text->text)
            shown.push_back({text->text, bar->fillAmount, Engine::Time::time()});
    }
    ASSERT_EQ(menu->loads, 1);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front().text, "0%");
    EXPECT_EQ(shown.back().text, "75%");
    EXPECT_FLOAT_EQ(shown.back().fill, 0.75f);
    int previous = -1;
    // The last entry is left out, since the drop from 79% to 75% would break the climb.
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
        const int percent = std::stoi(shown[i].text);
        EXPECT_GT(percent, previous) << shown[i].text;
        // The text cuts the fraction off instead of rounding: a fill of 0.796 shows as 79%.
        EXPECT_EQ(percent, static_cast<int>(shown[i].fill * 100.f)) << shown[i].text;
        previous = percent;
    }
    // Stopping at 4 of 5 seconds means stopping at 80%, so 79 is the last whole percent shown.
    EXPECT_EQ(previous, 79);
    // The bar runs for 4 of its 5 seconds, and the hand-over follows within one poll.
    EXPECT_NEAR(shown.back().time, 4.0, 0.03);
    EXPECT_LE(menu->at - shown.back().time, Game::PerformanceDetecting::kPollSeconds + 1e-6);

    EXPECT_TRUE(Game::BaseProfile::GetValue<bool>("PerformanceDetected"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(w.log.Contains("动画完成，开始加载"));
    EXPECT_TRUE(detection->testEnd);

    // Two more seconds of steps, in which the hand-over must not repeat.
    w.StepPhysics(100);
    EXPECT_EQ(menu->loads, 1);
    EXPECT_EQ(text->text, "75%");
    EXPECT_EQ(bonus->loads, 0);
}

TEST_F(DetectionTest, ResultPanelButtonsChooseTheirLoader) {
    detection->PlayBonusGame();
    EXPECT_EQ(bonus->loads, 1);
    EXPECT_EQ(menu->loads, 0);
    // The bonus game leaves the flag unset, so the first-run check would still choose detection;
    // PlayAnyway below stores it.
    EXPECT_FALSE(Game::BaseProfile::IsCached("PerformanceDetected"));
    EXPECT_FALSE(panel->activeSelf());

    // The first button hid the panel, so it is shown again to see the second one hide it.
    panel->SetActive(true);
    detection->PlayAnyway();
    EXPECT_EQ(menu->loads, 1);
    EXPECT_TRUE(Game::BaseProfile::GetValue<bool>("PerformanceDetected"));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DetectionTest, MinimumRequirementsCompareSystemMemoryWithMinRam) {
    // The result is true when MinRam is above the system's memory: 1 gives false and 1e12 gives
    // true.
    detection->MinRam = 1.f;
    EXPECT_FALSE(detection->MinimumRequirements());
    detection->MinRam = 1e12f;
    EXPECT_TRUE(detection->MinimumRequirements());
}
