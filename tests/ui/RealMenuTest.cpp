#include <gtest/gtest.h>

#include "app/ProjectSettings.h"
#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/localization/LocalizationManager.h"

// The real menu scene of assets/, as the game registers its types.
TEST(RealMenu, ThePlayButtonLoadsTheGameThroughTheLoadingScreen) {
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
        ASSERT_EQ(scenes.activeSceneName(), "Menu");
        Engine::SceneObject* play = w.scene().Find("Canvas/MainPanel/Play Button");
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(w.scene().Find("Canvas/MainPanel/Title")->GetComponent<Engine::Text>()->text, "制高点");

        play->GetComponent<Engine::Button>()->Press();
        w.Step(2);
        Engine::SceneObject* screen = w.scene().Find("Canvas/LoadingScreen");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(w.scene().Find("Canvas/LoadingScreen/Percent")->GetComponent<Engine::Text>()->text, "19%");
        for (int i = 0; i < 600 && scenes.activeSceneName() != "Game"; ++i)
            w.Step(1);
        EXPECT_EQ(scenes.activeSceneName(), "Game");
        EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
    }
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::LocalizationManager::ResetInstance();
}
