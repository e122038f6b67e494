/*
 * Drives the menu's scene loading and panel switching in a small world built from scratch scenes.
 * The load tests set up a controller by hand, step frames, and compare the active scene with the
 * static menu state, which carries a request from one scene to the next. The panel tests wire a
 * manager to animators and check which panel object is active. That static state outlives a world,
 * so the fixture sets it to None on both sides of a test.
 */
#include <gtest/gtest.h>

#include "tests/core/startup/StartupFixture.h"
#include "ui/FrontEndTypes.h"
#include "ui/menu/LoadSceneController.h"
#include "ui/menu/MApplication.h"
#include "ui/menu/MenuPanelManager.h"
#include "ui/menu/MenuPreSetter.h"

using namespace StartupTest;
using Game::Constants::MenuState;
using Game::Constants::Scenes;

namespace {

struct MenuFlowTest : StartupWorld {
    ScratchAssets assets;
    // Both scenes get the same JSON: one "Screen" object whose loader names itself as slider and
    // text, so the Text a test finds there is the one showing progress.
    MenuFlowTest() {
        Game::RegisterFrontEndTypes();
        Game::MApplication::MenuState = MenuState::None;
        for (const char* name : {"Menu", "Game"})
            assets.WriteScene(name, R"({"objects": [{"name": "Screen", "components": [{"type": "Image"},
                {"type": "Text"}, {"type": "AsyncSceneLoader", "progressSlider": "Screen", "progressText": "Screen"}]}]})");
    }
    ~MenuFlowTest() override { Game::MApplication::MenuState = MenuState::None; }

    // Loads "Game" and returns a controller ready for Load(). The object stays inactive until its
    // fields are filled, so activation sees the final values. The scene check is an EXPECT because
    // gtest's ASSERT macros need a void function.
    Game::LoadSceneController* Controller(Scenes scene, MenuState state, bool withLoader) {
        EXPECT_TRUE(w.runtime().scenes().LoadSceneNow("Game"));
        Engine::SceneObject* o = w.Create("Loader");
        o->SetActive(false);
        auto* c = o->AddComponent<Game::LoadSceneController>();
        c->SceneToLoad = scene;
        c->MenuState = state;
        // The loader is part of the scene loaded above, so the lookup has to follow that load.
        if (withLoader) c->Loader = w.scene().FindObjectOfType<Game::AsyncSceneLoader>();
        o->SetActive(true);
        return c;
    }
};

Engine::Animator* Panel(Engine::Testing::World& w, const char* name) {
    return w.Create(name)->AddComponent<Engine::Animator>();
}

} // namespace

TEST_F(MenuFlowTest, ADirectLoadHandsTheMenuStateOverAndLoadsAtTheEndOfTheFrame) {
    Game::LoadSceneController* c = Controller(Scenes::Menu, MenuState::Levels, false);
    c->Load();
    w.Step(1);
    EXPECT_EQ(Game::MApplication::MenuState, MenuState::Levels);
    EXPECT_EQ(w.runtime().scenes().activeSceneName(), "Menu");
}

TEST_F(MenuFlowTest, ALoadThroughTheLoaderWaitsItsDelayAndKeepsTheMenuState) {
    Game::LoadSceneController* c = Controller(Scenes::Menu, MenuState::Levels, true);
    c->Delay = 0.5f;
    c->Load();
    // 20 frames of 0.02 s make 0.4 s, still inside the 0.5 s delay, so no progress is written yet.
    w.Step(20, 0.02f);
    EXPECT_EQ(w.scene().FindObjectOfType<Engine::Text>()->text, "");
    // Ten more frames bring the total to 0.6 s, past the delay.
    w.Step(10, 0.02f);
    EXPECT_EQ(w.scene().FindObjectOfType<Engine::Text>()->text, "19%");
    w.Step(300, 0.02f);
    EXPECT_EQ(w.runtime().scenes().activeSceneName(), "Menu");
    // Unlike the direct load, the route through the loader leaves the static state as it was,
    // although the controller holds Levels.
    EXPECT_EQ(Game::MApplication::MenuState, MenuState::None);
}

TEST_F(MenuFlowTest, PanelsOpenOneAtATimeAndASecondSwitchReturnsToTheFirst) {
    Engine::Animator* main = Panel(w, "MainPanel");
    Engine::Animator* settings = Panel(w, "SettingsPanel");
    settings->gameObject().SetActive(false);
    Engine::SceneObject* o = w.Create("MenuManager");
    o->SetActive(false);
    auto* m = o->AddComponent<Game::MenuPanelManager>();
    m->FirstOpen = main;
    o->SetActive(true);
    w.Step(1);
    EXPECT_EQ(m->GetCurrentPanel(), main);

    m->OpenPanel(settings);
    EXPECT_EQ(m->GetCurrentPanel(), settings);
    EXPECT_FALSE(main->gameObject().activeSelf());
    EXPECT_TRUE(settings->gameObject().activeSelf());
    m->OpenPanel(settings); // already shown: nothing changes
    EXPECT_TRUE(settings->gameObject().activeSelf());

    // Switching to the panel that is already current goes back to FirstOpen, whereas OpenPanel on
    // the same panel changed nothing.
    m->SwitchPanel(settings);
    EXPECT_EQ(m->GetCurrentPanel(), main);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_FALSE(settings->gameObject().activeSelf());
}

TEST_F(MenuFlowTest, AMenuAskedForTheLevelListOpensOnIt) {
    // The request is in place before the manager's object wakes, as it would be after a scene
    // change.
    Game::MApplication::MenuState = MenuState::Levels;
    Engine::Animator* main = Panel(w, "MainPanel");
    Engine::Animator* levels = Panel(w, "LevelsPanel");
    levels->gameObject().SetActive(false);
    Engine::SceneObject* o = w.Create("MenuManager");
    o->SetActive(false);
    auto* m = o->AddComponent<Game::MenuPanelManager>();
    auto* pre = o->AddComponent<Game::MenuPreSetter>();
    m->FirstOpen = main;
    pre->MenuPanelManager = m;
    pre->LevelsPanel = levels;
    o->SetActive(true);
    w.Step(1);
    EXPECT_EQ(m->GetCurrentPanel(), levels);
    EXPECT_TRUE(levels->gameObject().activeSelf());
    // Opening the list uses the request up, so a later menu would start on its first panel.
    EXPECT_EQ(Game::MApplication::MenuState, MenuState::None);
}
