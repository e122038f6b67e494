/*
 * Runs the project's own Menu and Game scenes and checks what a player would see: the way from the
 * Play button through the loading screen, the language of the labels, and the HUD's log and
 * markers. Profile, settings and localization are process-wide, so they are reset before and after
 * a test. Types and project settings are registered before a scene loads, and frames are then
 * stepped until the change shows.
 */
#include <gtest/gtest.h>

#include "app/ProjectSettings.h"
#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationText.h"
#include "ui/log/InGameLogManager.h"
#include "ui/marks/UIMarkManager.h"

// The real menu scene of assets/, as the game registers its types.
TEST(RealMenu, ThePlayButtonLoadsTheGameThroughTheLoadingScreen) {
    // These three hold static state, so values left by an earlier test would otherwise decide the
    // language and the stored flags here.
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::LocalizationManager::ResetInstance();
    {
        Engine::Testing::World w;
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings(); // the layers and tags the scenes name
        // Detection done in an earlier run, so the menu stays.
        Game::BaseProfile::StoreValue(true, "PerformanceDetected");
        Game::BaseProfile::MainThreadSerialize();
        auto& scenes = w.runtime().scenes();
        ASSERT_TRUE(scenes.LoadSceneNow("Menu"));
        w.Step(2);
        // Two frames on, the menu is still active, so nothing at start-up has moved on to another
        // scene.
        ASSERT_EQ(scenes.activeSceneName(), "Menu");
        Engine::SceneObject* play = w.scene().Find("Canvas/MainPanel/Play Button");
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(w.scene().Find("Canvas/MainPanel/Title")->GetComponent<Engine::Text>()->text, "制高点");

        play->GetComponent<Engine::Button>()->Press();
        w.Step(2);
        Engine::SceneObject* screen = w.scene().Find("Canvas/LoadingScreen");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(w.scene().Find("Canvas/LoadingScreen/Percent")->GetComponent<Engine::Text>()->text, "19%");
        // At most 600 frames are given to the load, so one that does not finish fails the check
        // below instead of hanging the run.
        for (int i = 0; i < 600 && scenes.activeSceneName() != "Game"; ++i)
            w.Step(1);
        EXPECT_EQ(scenes.activeSceneName(), "Game");
        EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
    }
    // The inner block has ended, so the world and its components are gone before the state they
    // used is reset.
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::LocalizationManager::ResetInstance();
}

namespace {

// The real scenes of assets/ on a fresh profile (detection already done), with an input state of the test's.
struct RealScenes : ::testing::Test {
    // Members are initialised before this body runs, so "previous" already holds the input state
    // that was current before the test's own takes its place.
    RealScenes() {
        Reset();
        Engine::Input::SetCurrent(&input);
    }
    // The old input state comes back first, while "input" still exists, so the global pointer is
    // not left on a destroyed member.
    ~RealScenes() override {
        Engine::Input::SetCurrent(previous);
        Reset();
    }
    static void Reset() {
        Game::BaseProfile::ResetState();
        Game::ResetSettings();
        Game::LocalizationManager::ResetInstance();
    }
    // The order matters: types and the layers and tags must be known before the scene naming them
    // is read, and the detection flag must be stored before the menu starts. The two frames let
    // the scene's components start.
    void Load(const char* scene) {
        Vantage::RegisterAllTypes();
        Vantage::LoadProjectSettings();
        Game::BaseProfile::StoreValue(true, "PerformanceDetected");
        Game::BaseProfile::MainThreadSerialize();
        ASSERT_TRUE(w.runtime().scenes().LoadSceneNow(scene));
        w.Step(2);
    }
    // Labels shown now whose text is not their key's text in that table (an inactive label is not shown).
    std::vector<std::string> Unlike(const Game::LocalizationManager::Table& table) const {
        std::vector<std::string> wrong;
        // The const_cast lets this const method use the scene lookup, and nothing is changed
        // through it.
        for (auto* l : const_cast<Engine::Testing::World&>(w).scene().FindObjectsOfType<Game::LocalizationText>()) {
            auto it = table.find(l->key);
            const std::string shown = l->GetComponent<Engine::Text>()->text;
            // A key absent from the table counts as wrong too, and testing for it first keeps
            // "it->second" from being read at the end iterator. An entry reads like "Title: Play",
            // so a failed comparison with the empty list prints the labels at fault.
            if (it == table.end() || shown != it->second) wrong.push_back(l->gameObject().name() + ": " + shown);
        }
        return wrong;
    }
    // Guards against an empty success: with no labels in the scene, Unlike() would return an empty
    // list whatever the language.
    size_t LabelCount() const {
        return const_cast<Engine::Testing::World&>(w).scene().FindObjectsOfType<Game::LocalizationText>().size();
    }

    Engine::InputState input;
    Engine::InputState* previous = Engine::Input::Current();
    Engine::Testing::World w;
};

// Switches the language from inside a frame, as a key or button handler does.
class SwitchInFrame : public Engine::Component {
    VANTAGE_COMPONENT("RealScenesSwitchInFrame")
public:
    // The flag limits the switch to a single frame, since ChangeLanguage toggles and a second call
    // would turn the text back. It also lets the test confirm that this ran.
    void OnFrame() override {
        if (!done) Game::ChangeLanguage();
        done = true;
    }
    bool done = false;
};

} // namespace

TEST_F(RealScenes, TheMenusLanguageButtonTurnsEveryLabelWithinOneFrameAndStoresIt) {
    Load("Menu");
    auto& m = Game::LocalizationManager::GetInstance();
    ASSERT_GE(LabelCount(), 3u);
    EXPECT_EQ(Unlike(m.dic1), std::vector<std::string>{});

    input.virtualInput().Press("Language");
    w.Step(1);
    EXPECT_EQ(m.language, "en");
    EXPECT_EQ(Game::Settings().GetString("lang"), "en");
    EXPECT_EQ(Unlike(m.dic2), std::vector<std::string>{});
    // A panel shown after the switch is right before it is first drawn.
    Engine::SceneObject* loading = &w.scene().Find("Canvas")->transform().Find("LoadingScreen")->gameObject();
    // No frame is stepped between showing the panel and reading its label, so the text has to be
    // set by the activation itself.
    loading->SetActive(true);
    EXPECT_EQ(loading->transform().Find("Label")->gameObject().GetComponent<Engine::Text>()->text, "Loading...");

    // The button is let go and a new input frame begun before the second press, so that it counts
    // as a fresh press and toggles back to "zh".
    input.virtualInput().Release("Language");
    input.BeginFrame();
    input.virtualInput().Press("Language");
    w.Step(1);
    EXPECT_EQ(m.language, "zh");
    EXPECT_EQ(Unlike(m.dic1), std::vector<std::string>{});
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(RealScenes, ASwitchDuringAFrameReachesEveryLabelOfTheGameSceneInThatFrame) {
    Load("Game");
    auto& m = Game::LocalizationManager::GetInstance();
    ASSERT_GE(LabelCount(), 1u);
    EXPECT_EQ(Unlike(m.dic1), std::vector<std::string>{});
    // The labels are compared after one step, the same frame in which the component switches, so a
    // label updated a frame late would fail.
    auto* switcher = w.Create("Switch")->AddComponent<SwitchInFrame>();
    w.Step(1);
    ASSERT_TRUE(switcher->done);
    EXPECT_EQ(m.language, "en");
    EXPECT_EQ(Unlike(m.dic2), std::vector<std::string>{});
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}

// The Game scene's HUD carries a wired message log and the screen markers with the types searches use.
TEST_F(RealScenes, TheGameHudShowsLogLinesAndMakesMarkers) {
    Load("Game");
    using Game::GlobalComponent::InGameLogManager;
    using Game::GlobalComponent::UIMarkManager;
    InGameLogManager& log = InGameLogManager::Instance();
    log.RegisterNewMessage(Game::GlobalComponent::MessageType::SitInCar, "Taxi");
    // The line need not appear at once, so up to 120 frames are allowed, and the loop stops as
    // soon as one is shown.
    for (int i = 0; i < 120 && log.ShowedMessages().empty(); ++i)
        w.Step(1);
    // Ends the test unless there is exactly one line, because front() on an empty container is
    // undefined.
    ASSERT_EQ(log.ShowedMessages().size(), 1u);
    Engine::Text* line = log.ShowedMessages().front().get();
    EXPECT_EQ(line->text, "Taxi");
    EXPECT_TRUE(line->gameObject().activeInHierarchy());
    EXPECT_EQ(&line->transform().parent()->gameObject(), w.scene().Find("Canvas/Game/InGameLog/Panel"));
    EXPECT_GT(log.MessageLifeTime, 0.f);

    // Checked before the pointer is dereferenced on the next line.
    ASSERT_TRUE(UIMarkManager::InstanceExist());
    UIMarkManager& marks = *UIMarkManager::Instance();
    ASSERT_TRUE(marks.m_StaticMark.mark);
    // Both type names must be known to the scene's manager, and a mark is expected even with no
    // target object.
    for (const char* type : {"Kill", "Pickup"})
        EXPECT_TRUE(marks.AddDinamicMark(nullptr, type)) << type;
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}
