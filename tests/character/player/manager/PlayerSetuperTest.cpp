#include <gtest/gtest.h>

#include "character/player/PlayerSetuper.h"
#include "ui/controls/panels/ControlPanel.h"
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

// A vehicle kind's control panel under the rig's controls, with the buttons the set-up tool switches.
struct VehiclePanel {
    Engine::SceneObject* transformation = nullptr;
    Engine::SceneObject* getOut = nullptr;
    VehiclePanel(PlayerRig& t, Game::ControlsType kind, const char* name) {
        Engine::SceneObject* panel = t.w.Create(name, &t.panels->gameObject());
        panel->AddComponent<Game::ControlPanel>()->ControlsType = kind;
        transformation = t.w.Create("Transformation", panel);
        getOut = t.w.Create("GetOutButton", panel);
    }
};

TEST(PlayerSetuper, EachVehiclePanelTheSceneHasShowsTheTransformationOnlyForTheKindsTheModelChanges) {
    PlayerRig t;
    Hud hud(t.w);
    VehiclePanel car(t, Game::ControlsType::Car, "Car");
    VehiclePanel tank(t, Game::ControlsType::Tank, "Tank"); // no moto, copter or mech panels: skipped
    Game::PlayerSetuperHelper& helper = *t.heroObject->GetComponent<Game::PlayerSetuperHelper>();

    helper.TransformationControlsPanels = {Game::ControlsType::Car};
    Game::PlayerSetuper::SetUpUI(helper, helper, hud.root);
    EXPECT_TRUE(car.transformation->activeSelf());
    EXPECT_FALSE(tank.transformation->activeSelf()) << "the robot does not change in a tank";
    EXPECT_FALSE(car.getOut->activeSelf());
    EXPECT_FALSE(tank.getOut->activeSelf());

    helper.TransformationControlsPanels.clear();
    Game::PlayerSetuper::SetUpUI(helper, helper, hud.root);
    EXPECT_FALSE(car.transformation->activeSelf());
    EXPECT_TRUE(car.getOut->activeSelf());
    EXPECT_TRUE(tank.getOut->activeSelf());
}

TEST(PlayerSetuper, TheNewHeroTakesTheDefaultHerosButtonsAndShowsThoseOfHisPowers) {
    PlayerRig t;
    Hud hud(t.w);
    Game::PlayerSetuperHelper& defaults = *t.heroObject->GetComponent<Game::PlayerSetuperHelper>();
    Engine::SceneObject* sprint = t.w.Create("Sprint");
    Engine::SceneObject* rope = t.w.Create("Rope");
    Engine::SceneObject* fly = t.w.Create("Fly");
    Engine::SceneObject* kickButton = t.w.Create("Kick");
    defaults.AnimationController->SprintButton = sprint;
    defaults.AnimationController->ShootRopeButtons = {rope};
    defaults.AnimationController->FlyInputs = {fly};
    t.kick->SuperKickButton = kickButton;
    sprint->SetActive(false);

    Engine::SceneObject* other = t.w.Create("Other");
    Game::PlayerSetuperHelper* record = BuildHeroParts(*other, nullptr);
    t.w.Create("Kick", other)->AddComponent<ProbeKick>();
    record->Rope = true;
    record->SuperFly = false;
    Game::PlayerSetuper::SetUpUI(*record, defaults, hud.root);

    EXPECT_EQ(record->AnimationController->SprintButton.get(), sprint);
    EXPECT_TRUE(sprint->activeSelf());
    ASSERT_EQ(record->AnimationController->ShootRopeButtons.size(), 1u);
    EXPECT_TRUE(rope->activeSelf());
    EXPECT_FALSE(fly->activeSelf()) << "this model does not fly";
    EXPECT_EQ(other->GetComponentInChildren<Game::SuperKick>()->SuperKickButton.get(), kickButton);
}

} // namespace
} // namespace PlayerManagerTest
