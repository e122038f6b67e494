/*
 * Drives SwitchPlayer and ResetPlayer on the complete rig and checks the state they leave behind.
 * A switch makes a model from a template, puts it where the current hero stands, hides the default
 * hero and points manager, camera and map at the model; a reset brings the default hero back to
 * the model's place. Replaced models and their ragdolls are destroyed at the frame's end, so tests
 * call EndFrame before they expect them gone. The log gives the order of the set-up, and the
 * counters on arrow and kick show how many swaps went through.
 */
#include <gtest/gtest.h>

#include "camera/modes/CameraCollision.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "tests/character/player/manager/PlayerRig.h"
#include "vehicles/TransformerForm.h"

namespace PlayerManagerTest {
namespace {

using Engine::Ref;
using Engine::SceneObject;

// Compares with a tolerance, because directions that come out of a rotation are seldom exact in
// floating point.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A transformer that writes down when it is asked back into robot form, and who was the hero then.
class CarFormTransformer : public Engine::Component, public Game::Vehicle::ITransformerForm {
    VANTAGE_COMPONENT("TestCarFormTransformer")
public:
    // Starts as a car, so the switch has a form to undo.
    Game::Vehicle::TransformerForm form = Game::Vehicle::TransformerForm::Car;
    Game::Player* heroAtReset = nullptr;
    Game::Vehicle::TransformerForm CurrentForm() const override { return form; }
    // Needs a player manager in the scene. Noting the manager's hero at the moment of the call
    // proves the order: after the swap it would be the new model's hero.
    void ResetToRobotForm() {
        heroAtReset = Game::PlayerManager::Instance()->Player.get();
        form = Game::Vehicle::TransformerForm::Robot;
    }
    template <class B> static void Describe(B& t) {
        // The reset is not part of the interface this class overrides; it is registered under its
        // name, so it can be called by that name.
        t.Operation("ResetToRobotForm", &CarFormTransformer::ResetToRobotForm);
    }
};

TEST(PlayerSwitch, NewModelTakesTheHerosPlaceAndTheCameraFollowsIt) {
    PlayerRig t;
    // A quarter turn about the vertical axis carries forward from (0, 0, 1) to (1, 0, 0), the
    // direction expected of the model below.
    t.heroObject->transform().SetEulerAngles(Vector3(0, 90, 0));
    // Fetched before the switch, since PlayerRagdoll answers with the model's own ragdoll
    // afterwards.
    SceneObject* defaultRagdoll = t.manager->DefaultRagdollInstance();
    // Drops the lines from the default hero's own start, so what is counted later belongs to the
    // switch.
    t.w.log.Clear();

    t.manager->SwitchPlayer(t.robot);

    SceneObject* model = t.manager->CurrentPlayerInstance();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model, t.heroObject);
    ExpectNear(model->transform().position(), Vector3(5, 0, 3));
    ExpectNear(model->transform().forward(), Vector3(1, 0, 0));
    EXPECT_EQ(t.manager->Player.get(), model->GetComponent<ProbeHero>());
    EXPECT_EQ(t.manager->AnimationController.get(), model->GetComponent<Game::AnimationController>());
    EXPECT_EQ(t.manager->WeaponController.get(), model->GetComponent<Game::WeaponController>());
    EXPECT_EQ(t.manager->CurrentStuffHelper.get(), model->GetComponentInChildren<Game::StuffHelper>(true));
    // The link to the default hero stays while the current one moves on; the way back depends on
    // it.
    EXPECT_EQ(t.manager->DefaulPlayer.get(), t.hero);
    EXPECT_FALSE(t.manager->PlayerIsDefault());
    EXPECT_FALSE(t.manager->IsOriginalPlayer());
    EXPECT_FALSE(t.heroObject->activeSelf());

    // The model's own ragdoll, hidden; the default one kept, hidden.
    SceneObject* ragdoll = t.manager->PlayerRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_NE(ragdoll, defaultRagdoll);
    EXPECT_FALSE(ragdoll->activeSelf());
    EXPECT_FALSE(defaultRagdoll->activeSelf());

    // Set up once; the camera follows it in the model's mode.
    const std::string name = model->name();
    // Comparing the whole list checks number and order together: the hero once, then his sensor
    // once, and nothing for the hidden default hero.
    EXPECT_EQ(t.InitLines(),
              (std::vector<std::string>{"init Player " + name + " full", "init SurfaceSensor " + name}));
    EXPECT_EQ(t.camera->CameraTarget.get(), model);
    EXPECT_EQ(t.map->Target.get(), model);
    EXPECT_EQ(t.panels->CurrentSubPanel(Game::ControlsType::Character), 0);
    // The robot's record asks for the flight mode, which becomes both the start mode and the mode
    // in use.
    EXPECT_EQ(t.camera->ActivateModeOnStart.get(), t.flight);
    EXPECT_EQ(t.CurrentMode(), t.flight);
    EXPECT_EQ(t.arrow.refreshes, 1);
    // The super kick that is reset is the default hero's, though he is inactive.
    EXPECT_EQ(t.kick->resets, 1);
}

// The second switch replaces a model and not the default hero, so the first model and its ragdoll
// have to go, while the default hero is merely hidden throughout.
TEST(PlayerSwitch, TwoSwitchesThenResetKeepOnlyTheDefaultHeroAndHisRagdoll) {
    PlayerRig t;
    SceneObject* defaultRagdoll = t.manager->DefaultRagdollInstance();

    t.manager->SwitchPlayer(t.robot);
    // Held as Refs, which turn empty on destruction and can still be asked afterwards.
    Ref<SceneObject> first = t.manager->CurrentPlayerInstance();
    Ref<SceneObject> firstRagdoll = t.manager->PlayerRagdoll();
    // Far from the default hero's (5, 0, 3), so the second model can get this place from the first
    // model alone.
    first->transform().SetPosition(Vector3(-7, 2, 11));

    t.manager->SwitchPlayer(t.robot);
    Ref<SceneObject> second = t.manager->CurrentPlayerInstance();
    Ref<SceneObject> secondRagdoll = t.manager->PlayerRagdoll();
    ASSERT_NE(second.get(), first.get());
    ExpectNear(second->transform().position(), Vector3(-7, 2, 11));
    t.EndFrame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstRagdoll);
    ASSERT_TRUE(second);
    ASSERT_TRUE(secondRagdoll);
    EXPECT_FALSE(t.heroObject->activeSelf());
    EXPECT_FALSE(t.manager->IsOriginalPlayer());

    // The same check for the way back: the default hero has to appear where the last model stood,
    // facing as it did.
    second->transform().SetPosition(Vector3(20, 0, -4));
    second->transform().SetForward(Vector3(-1, 0, 0));
    t.w.log.Clear();
    t.manager->ResetPlayer();
    t.EndFrame();

    EXPECT_FALSE(second);
    EXPECT_FALSE(secondRagdoll);
    EXPECT_TRUE(t.heroObject->activeSelf());
    ExpectNear(t.heroObject->transform().position(), Vector3(20, 0, -4));
    ExpectNear(t.heroObject->transform().forward(), Vector3(-1, 0, 0));
    EXPECT_EQ(t.manager->Player.get(), t.hero);
    EXPECT_EQ(t.manager->CurrentPlayerInstance(), t.heroObject);
    EXPECT_TRUE(t.manager->PlayerIsDefault());
    EXPECT_TRUE(t.manager->IsOriginalPlayer());
    EXPECT_EQ(t.manager->PlayerRagdoll(), defaultRagdoll);
    EXPECT_FALSE(defaultRagdoll->activeSelf());

    // On his return the default hero goes through the full set-up again, in the same order as a
    // new model.
    EXPECT_EQ(t.InitLines(), (std::vector<std::string>{"init Player Hero full", "init SurfaceSensor Hero"}));
    EXPECT_EQ(t.camera->CameraTarget.get(), t.heroObject);
    EXPECT_EQ(t.map->Target.get(), t.heroObject);
    EXPECT_EQ(t.camera->ActivateModeOnStart.get(), t.onFoot);
    EXPECT_EQ(t.CurrentMode(), t.onFoot);
    // Two switches and one reset, each of which refreshes the arrow and resets the kick once.
    EXPECT_EQ(t.arrow.refreshes, 3);
    EXPECT_EQ(t.kick->resets, 3);
}

TEST(PlayerSwitch, ResetWithTheDefaultHeroActiveDoesNothing) {
    PlayerRig t;
    t.w.log.Clear();
    t.manager->ResetPlayer();
    EXPECT_TRUE(t.InitLines().empty());
    EXPECT_EQ(t.arrow.refreshes, 0);
    EXPECT_EQ(t.kick->resets, 0);
    EXPECT_EQ(t.manager->Player.get(), t.hero);
}

TEST(PlayerSwitch, TemplateWithoutSetUpRecordIsRefusedAndNothingChanges) {
    PlayerRig t;
    // Has a hero component but no set-up record, so the refusal rests on the record alone.
    SceneObject* bare = t.w.templates().Add("test/Bare", [](SceneObject& r) { r.AddComponent<ProbeHero>(); });
    // Counted after the template was added, so a copy made and left behind by the refused calls
    // would raise the number.
    const size_t objects = t.w.scene().objectCount();

    t.manager->SwitchPlayer(bare);
    // A null template is refused in the same way, without a crash or a change.
    t.manager->SwitchPlayer(nullptr);

    EXPECT_TRUE(t.w.log.Contains("PlayerSetuperHelper", Engine::LogLevel::Error));
    EXPECT_EQ(t.w.scene().objectCount(), objects);
    EXPECT_EQ(t.manager->Player.get(), t.hero);
    EXPECT_TRUE(t.heroObject->activeSelf());
    EXPECT_TRUE(t.manager->IsOriginalPlayer());
}

// The form has to be undone while the old hero is still the manager's current one, because the
// transformer belongs to him.
TEST(PlayerSwitch, TransformerInCarFormTurnsBackIntoARobotBeforeTheSwitch) {
    PlayerRig t;
    auto* transformer = t.heroObject->AddComponent<CarFormTransformer>();
    t.hero->Transformer = transformer;

    t.manager->SwitchPlayer(t.robot);

    EXPECT_EQ(transformer->form, Game::Vehicle::TransformerForm::Robot);
    EXPECT_EQ(transformer->heroAtReset, t.hero);
}

TEST(PlayerSwitch, ModelModeMissingFromTheRigKeepsTheStartModeAndSaysSo) {
    PlayerRig t;
    // The rig has a third-person and a flight mode and nothing for ThirdPersonBig, so the lookup
    // has to fail. The rest of the switch still goes through, as the camera target and the kick
    // show.
    SceneObject* robotLike = t.w.templates().Add("test/Tank", [&t](SceneObject& r) {
        BuildHeroParts(r, t.robotRagdoll)->CameraModeType = Game::CameraModes::Type::ThirdPersonBig;
    });

    t.manager->SwitchPlayer(robotLike);

    EXPECT_TRUE(t.w.log.Contains("ThirdPersonBig", Engine::LogLevel::Error));
    EXPECT_EQ(t.camera->ActivateModeOnStart.get(), t.onFoot);
    EXPECT_EQ(t.camera->CameraTarget.get(), t.manager->CurrentPlayerInstance());
    EXPECT_EQ(t.kick->resets, 1);
}

} // namespace
} // namespace PlayerManagerTest

namespace PlayerManagerTest {
namespace {

// A model change leaves no vehicle behind for the new hero to get back into.
TEST(PlayerSwitch, EverySwapForgetsTheLastVehicle) {
    PlayerRig t;
    auto* interactions = t.w.Create("Interactions")->AddComponent<Game::PlayerInteractionsManager>();
    SceneObject* car = t.w.Create("Car");

    interactions->LastDrivableVehicle = car;
    t.manager->SwitchPlayer(t.robot);
    EXPECT_EQ(interactions->LastDrivableVehicle.get(), nullptr) << "switching in a model";

    // Set again because the switch has just cleared it; without this line the last check would
    // pass whatever the reset did.
    interactions->LastDrivableVehicle = car;
    t.manager->ResetPlayer();
    EXPECT_EQ(interactions->LastDrivableVehicle.get(), nullptr) << "bringing the default hero back";
}

} // namespace
} // namespace PlayerManagerTest
