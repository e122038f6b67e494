// The real game scene in-process: its car radio drives the HUD's radio panel, and the get-out button of
// every vehicle panel gets the hero out.
#include <gtest/gtest.h>

#include "core/profile/BaseProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/ProjectScene.h"
#include "vehicles/RadioManager.h"

namespace HudTest {
namespace {

// Each test gets its own loaded world: SetUp makes it and TearDown releases it, so changes to the
// radio or its panel don't carry over to the next test.
class GameSceneHud : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure inside the loader only returns from the loader; this wrapper also ends
        // SetUp, so no test body runs on a world that didn't load.
        ASSERT_NO_FATAL_FAILURE(Vantage::Testing::LoadProjectScene(world, "Game", 2));
    }
    // The wait for the profile writer comes first, while the world still exists; the world is
    // released only after it.
    void TearDown() override {
        Game::BaseProfile::WaitForWriter();
        world.reset();
    }
    // Inactive objects included, below a root object.
    Engine::SceneObject* Find(const std::string& path) {
        return Vantage::Testing::FindBelowRoot(world->scene(), path);
    }

    std::unique_ptr<Engine::Testing::World> world;
};

TEST_F(GameSceneHud, TheRadioShowsItsStationOnTheHudPanelWhileItPlays) {
    auto* radio = Game::GlobalComponent::RadioManager::Instance();
    ASSERT_NE(radio, nullptr);
    Engine::SceneObject* panel = Find("Canvas/Game/Radio");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(radio->RadioPanel.get(), panel);
    EXPECT_FALSE(panel->activeSelf()) << "the hero starts on foot";
    radio->EnableRadio();
    world->Step();
    // activeInHierarchy also needs every parent of the panel to be active, which the activeSelf
    // check above doesn't tell.
    EXPECT_TRUE(panel->activeInHierarchy());
    ASSERT_NE(radio->RadioNameText.get(), nullptr);
    EXPECT_EQ(radio->RadioNameText->text, radio->Stations[static_cast<size_t>(radio->CurrentRadioIndex())].Name);
    EXPECT_EQ(&radio->RadioLogoImage->gameObject(), Find("Canvas/Game/Radio/Logo"));
    radio->DisableRadio();
    // No step runs between the call and this check, so DisableRadio has to hide the panel itself,
    // not on the next frame.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(world->log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameSceneHud, EveryVehiclePanelsGetOutButtonGetsTheHeroOut) {
    for (const char* panel : {"Car", "Moto", "Bike", "Tank", "Copter", "Aircraft", "Mech"}) {
        SCOPED_TRACE(panel);
        Engine::SceneObject* button = Find(std::string("Canvas/Game/Controls/") + panel + "/GetOutButton");
        ASSERT_NE(button, nullptr);
        const Engine::Button* b = button->GetComponent<Engine::Button>();
        ASSERT_NE(b, nullptr);
        // Exactly one call is required, which also makes the index 0 below valid. The button isn't
        // pressed: the test reads the target and operation stored in it.
        ASSERT_EQ(b->onClickCalls.size(), 1u);
        EXPECT_EQ(b->onClickCalls[0].target.get(), Find("Players"));
        EXPECT_EQ(b->onClickCalls[0].operation, "GetOutFromVehicle");
    }
}

} // namespace
} // namespace HudTest
