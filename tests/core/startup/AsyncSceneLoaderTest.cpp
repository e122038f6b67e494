/*
 * Sends the scene loader from one start-up scene to another and checks which percentages the old
 * screen shows and when the target becomes active. SetUp writes the scenes; Run then loads the
 * first one, requests the second and steps frame by frame, recording each new text with its bar
 * fill and time. The tests compare that record with the sequence expected for their pair of
 * scenes, sharing helpers for the final count to 100. The failed load is stepped by hand, because
 * its target never becomes active.
 */
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "core/startup/AsyncSceneLoader.h"

using namespace StartupTest;

namespace {

// Texts are sampled once per frame, so times are exact to about one frame; the tolerances below
// are multiples of this.
constexpr float kFrame = 0.01f;

// Each start-up scene holds a loading screen; the target carries filler roots so that its
// background load takes several frames.
std::string SceneWithLoader(int fillers) {
    // The slider and text references name the object that holds the loader itself, which is why
    // Run can fetch both from the loader.
    std::string s = R"({"objects": [{"name": "Screen", "components": [{"type": "Image"}, {"type": "Text"},
        {"type": "AsyncSceneLoader", "progressSlider": "Screen", "progressText": "Screen"}]})";
    for (int i = 0; i < fillers; ++i)
        s += R"(, {"name": "Filler)" + std::to_string(i) + "\"}";
    return s + "]}";
}

struct Shown {
    std::string text;
    float fill;
    double time;
};

// What one run recorded; activatedAt stays -1 if the target never became active.
struct LoadRun {
    std::vector<Shown> shown;
    double activatedAt = -1;
};

struct AsyncSceneLoaderTest : StartupWorld {
    ScratchAssets assets;

    void SetUp() override {
        for (const char* name : {"Menu", "PerformanceDetecting", "Game"})
            assets.WriteScene(name, SceneWithLoader(30));
    }

    // Starts in `from`, asks its loader for `to` and records every text the old screen shows.
    LoadRun Run(const std::string& from, const std::string& to) {
        auto& scenes = w.runtime().scenes();
        EXPECT_TRUE(scenes.LoadSceneNow(from));
        // Held as Ref because the old scene's objects go away when the target takes over; the loop
        // tests text before using it.
        Engine::Ref<Game::AsyncSceneLoader> loader = w.scene().FindObjectOfType<Game::AsyncSceneLoader>();
        Engine::Ref<Engine::Text> text = loader->GetComponent<Engine::Text>();
        Engine::Ref<Engine::Image> bar = loader->GetComponent<Engine::Image>();
        // Cleared so that the first recorded text is one the loader has set.
        text->text = "";
        loader->LoadScene(to);
        LoadRun run;
        // The limit of 3000 frames, 30 s of game time, ends a run whose target never activates.
        for (int i = 0; i < 3000 && run.activatedAt < 0; ++i) {
            // Sampling comes before the step, so a text set directly by LoadScene is caught as
            // well. Repeats are skipped, which leaves one entry per change with the time it was
            // first seen.
            if (text && (run.shown.empty() || run.shown.back().text != text->text) && !text->text.empty())
                run.shown.push_back({text->text, bar->fillAmount, Engine::Time::time()});
            w.Step(1, kFrame);
            if (scenes.activeSceneName() == to) run.activatedAt = Engine::Time::time();
        }
        return run;
    }
};

std::vector<std::string> Texts(const std::vector<Shown>& shown, size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < shown.size(); ++i)
        out.push_back(shown[i].text);
    return out;
}

std::vector<std::string> CountUp() {
    std::vector<std::string> out;
    for (int i = 90; i <= 100; ++i)
        out.push_back(std::to_string(i) + "%");
    return out;
}

// The count from 90 to 100 percent: fills match the texts and steps are `step` seconds apart.
void ExpectCountUp(const std::vector<Shown>& shown, size_t first, double step) {
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(Texts(shown, first), CountUp());
    for (size_t i = first; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i].fill, static_cast<float>(90 + (i - first)) / 100.f);
        if (i > first) {
            EXPECT_NEAR(shown[i].time - shown[i - 1].time, step, 1.5 * kFrame) << shown[i].text;
        }
    }
}

} // namespace

TEST_F(AsyncSceneLoaderTest, FromTheDetectionTheBarGoesOnAt76AndCountsUpInTenths) {
    LoadRun run = Run("PerformanceDetecting", "Menu");
    ASSERT_GT(run.activatedAt, 0);
    // One entry for 76% plus the eleven from 90% to 100%.
    ASSERT_EQ(run.shown.size(), 12u) << ::testing::PrintToString(Texts(run.shown));
    EXPECT_EQ(run.shown[0].text, "76%");
    EXPECT_FLOAT_EQ(run.shown[0].fill, 0.76f);
    ExpectCountUp(run.shown, 1, 0.1);
    // The full bar stays up for 0.2 s before the scene changes.
    EXPECT_NEAR(run.activatedAt - run.shown.back().time, 0.2, 2 * kFrame);
    EXPECT_TRUE(w.log.Contains("继续加载进度"));
    EXPECT_TRUE(w.log.Contains("主界面加载完成"));
}

TEST_F(AsyncSceneLoaderTest, FromTheMenuTheDetectionLoadsAtOnceWithoutProgress) {
    LoadRun run = Run("Menu", "PerformanceDetecting");
    EXPECT_TRUE(run.shown.empty()) << ::testing::PrintToString(Texts(run.shown));
    // The clock still reads 0 when the request is made, so the target must be active after a
    // single frame.
    EXPECT_NEAR(run.activatedAt, kFrame, 1e-4);
    EXPECT_FALSE(w.log.Contains("显示加载进度"));
}

TEST_F(AsyncSceneLoaderTest, OtherChangesStartAt19FollowTheLoadThenCountUpInFifths) {
    LoadRun run = Run("Menu", "Game");
    ASSERT_GT(run.activatedAt, 0);
    // At least 19%, one value following the load, and the eleven of the count.
    ASSERT_GE(run.shown.size(), 13u) << ::testing::PrintToString(Texts(run.shown));
    EXPECT_EQ(run.shown[0].text, "19%");
    EXPECT_FLOAT_EQ(run.shown[0].fill, 0.19f);
    // The count always takes the last eleven entries; with 13 recorded it starts at index 2 and
    // leaves index 1 to the loop.
    const size_t countFrom = run.shown.size() - 11;
    bool fractional = false;
    for (size_t i = 1; i < countFrom; ++i) {
        const Shown& s = run.shown[i];
        // The conversion stops at the percent sign, so "45.5%" reads as 45.5.
        const float percent = std::stof(s.text);
        EXPECT_GT(percent, 20.f) << s.text;
        EXPECT_LT(percent, 90.f) << s.text;
        EXPECT_NEAR(s.fill * 100.f, percent, 1e-3f) << s.text;
        fractional = fractional || s.text.find('.') != std::string::npos;
    }
    // At least one text must have a decimal point: progress is shown unrounded during the load,
    // unlike in the count.
    EXPECT_TRUE(fractional) << ::testing::PrintToString(Texts(run.shown));
    ExpectCountUp(run.shown, countFrom, 0.2);
    EXPECT_TRUE(w.log.Contains("显示加载进度"));
}

TEST_F(AsyncSceneLoaderTest, AFailedLoadEndsTheWaitInsteadOfHangingOnIt) {
    ASSERT_TRUE(w.runtime().scenes().LoadSceneNow("Menu"));
    Engine::Ref<Game::AsyncSceneLoader> loader = w.scene().FindObjectOfType<Game::AsyncSceneLoader>();
    loader->LoadScene("Missing");
    // One second without a change of scene: the loader stays at its opening 19% and never enters
    // the count.
    w.Step(100, kFrame);
    EXPECT_EQ(w.runtime().scenes().activeSceneName(), "Menu");
    EXPECT_EQ(loader->GetComponent<Engine::Text>()->text, "19%");
    EXPECT_TRUE(w.log.Contains("Scene 'Missing' could not be loaded", Engine::LogLevel::Error));
}
