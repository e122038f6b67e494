#include <gtest/gtest.h>

#include "character/player/PlayerSetuper.h"
#include "tests/character/player/manager/PlayerRig.h"

namespace PlayerManagerTest {
namespace {

struct Hud {
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* transformation = nullptr;
    Engine::SceneObject* getIn = nullptr;

    explicit Hud(Engine::Testing::World& w) {
        root = w.Create("HUD");
        Engine::SceneObject* parent = root;
        for (const char* name : {"Canvas", "Game", "Controls", "Character", "OnGroundControls"})
            parent = w.Create(name, parent);
        transformation = w.Create("Transformation", parent);
        getIn = w.Create("GetInButton", parent);
    }
};

TEST(PlayerSetuper, TransformationButtonShowsExactlyForModelsWithTransformationPanels) {
    PlayerRig t;
    Hud hud(t.w);
    Game::PlayerSetuperHelper& helper = *t.heroObject->GetComponent<Game::PlayerSetuperHelper>();

    helper.TransformationControlsPanels = {Game::ControlsType::Car};
    Game::PlayerSetuper::SetUpUI(helper, helper, hud.root);
    EXPECT_TRUE(hud.transformation->activeSelf());
    EXPECT_FALSE(hud.getIn->activeSelf());

    helper.TransformationControlsPanels.clear();
    Game::PlayerSetuper::SetUpUI(helper, helper, hud.root);
    EXPECT_FALSE(hud.transformation->activeSelf());
    EXPECT_TRUE(hud.getIn->activeSelf());
}

TEST(PlayerSetuper, ManagersFollowTheRecordsHero) {
    PlayerRig t;
    Engine::SceneObject* other = t.w.Create("Other");
    Game::PlayerSetuperHelper* helper = BuildHeroParts(*other, nullptr);
    Game::PlayerSetuper::SetUpManagers(*helper, nullptr);
    EXPECT_EQ(t.camera->CameraTarget.get(), other);
    EXPECT_EQ(t.onFoot->Target.get(), other);
}

} // namespace
} // namespace PlayerManagerTest
