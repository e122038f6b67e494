/*
 * Tests the set-up tool's static functions one by one, without a switch through the player
 * manager. SetUpUI and SetUpManagers get a hero's record and a HUD root, and the tests then read
 * which buttons are active and what the camera and the upgrade screen hold. SwitchModel and
 * SwitchTransformationModel get a template and the old model, and the tests follow parents, world
 * positions and links. Hud, VehiclePanel and BuildModel lay out objects under fixed names, and
 * renaming one there can hide it from the tool. Each test builds its own rig, since the calls
 * change the scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "character/player/PlayerSetuper.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "progression/UpgradeManager.h"
#include "ui/controls/panels/ControlPanel.h"
#include "ui/upgrade/UISetUpHelper.h"
#include "vehicles/TransformerForm.h"
#include "tests/character/player/manager/PlayerRig.h"

namespace PlayerManagerTest {
namespace {

// The tool is handed the root alone and has to reach both buttons from there, down the path
// Canvas/Game/Controls/Character/OnGroundControls.
struct Hud {
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* transformation = nullptr;
    Engine::SceneObject* getIn = nullptr;

    explicit Hud(Engine::Testing::World& w) {
        root = w.Create("HUD");
        Engine::SceneObject* parent = root;
        // Each new object becomes the parent of the next, so after the loop `parent` is
        // OnGroundControls and the two buttons become siblings below it.
        for (const char* name : {"Canvas", "Game", "Controls", "Character", "OnGroundControls"})
            parent = w.Create(name, parent);
        transformation = w.Create("Transformation", parent);
        getIn = w.Create("GetInButton", parent);
    }
};

// The two buttons exclude each other: a model that transforms gets the transformation button, any
// other gets the get-in button. The record also serves as the defaults here, because the hero is
// the default one.
TEST(PlayerSetuper, TransformationButtonShowsExactlyForModelsWithTransformationPanels) {
    PlayerRig t;
    Hud hud(t.w);
    Game::PlayerSetuperHelper& helper = *t.heroObject->GetComponent<Game::PlayerSetuperHelper>();

    helper.TransformationControlsPanels = {Game::ControlsType::Car};
    Game::PlayerSetuper::SetUpUI(helper, helper, hud.root);
    EXPECT_TRUE(hud.transformation->activeSelf());
    EXPECT_FALSE(hud.getIn->activeSelf());

    // An empty list means the model does not transform. The second call works on the HUD the first
    // one left, so it also proves that the buttons are switched back.
    helper.TransformationControlsPanels.clear();
    Game::PlayerSetuper::SetUpUI(helper, helper, hud.root);
    EXPECT_FALSE(hud.transformation->activeSelf());
    EXPECT_TRUE(hud.getIn->activeSelf());
}

// The record belongs to a hero other than the rig's own, so a tool that took the hero already in
// the scene would fail here.
TEST(PlayerSetuper, ManagersFollowTheRecordsHero) {
    PlayerRig t;
    Engine::SceneObject* other = t.w.Create("Other");
    Game::PlayerSetuperHelper* helper = BuildHeroParts(*other, nullptr);
    // The HUD may be null; the camera links are still made.
    Game::PlayerSetuper::SetUpManagers(*helper, nullptr);
    EXPECT_EQ(t.camera->CameraTarget.get(), other);
    // The camera mode holds a target of its own besides the manager's, and both have to move to
    // the new hero.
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

// The two buttons follow different rules. The transformation button depends on the panel's own
// kind, while the get-out button depends on whether the model transforms at all: with {Car}, the
// tank panel shows neither of them, and with an empty list both panels show get-out.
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

// The scene's buttons are known to the default hero's components. The tool copies these links to
// the new hero's components and then sets each button by the powers in the new record.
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
    // Switched off beforehand, so finding it active later proves that the tool switched it on.
    sprint->SetActive(false);

    Engine::SceneObject* other = t.w.Create("Other");
    Game::PlayerSetuperHelper* record = BuildHeroParts(*other, nullptr);
    // BuildHeroParts adds no kick, so the new hero gets one here to receive the button.
    t.w.Create("Kick", other)->AddComponent<ProbeKick>();
    // One power on and one off, so a tool that switched all buttons the same way would fail one of
    // the two checks.
    record->Rope = true;
    record->SuperFly = false;
    Game::PlayerSetuper::SetUpUI(*record, defaults, hud.root);

    EXPECT_EQ(record->AnimationController->SprintButton.get(), sprint);
    EXPECT_TRUE(sprint->activeSelf());
    // Stops the test if the list was not copied; the kick check further down goes through the
    // hierarchy, as the record is given no link to the kick.
    ASSERT_EQ(record->AnimationController->ShootRopeButtons.size(), 1u);
    EXPECT_TRUE(rope->activeSelf());
    EXPECT_FALSE(fly->activeSelf()) << "this model does not fly";
    EXPECT_EQ(other->GetComponentInChildren<Game::SuperKick>()->SuperKickButton.get(), kickButton);
}

// The tabs travel from the HUD's set-up component to the upgrade manager. The first call runs
// before that component exists and has to pass without error, leaving the list empty.
TEST(PlayerSetuper, TheHudsUpgradeTabsGoToTheUpgradeScreen) {
    PlayerRig t;
    Hud hud(t.w);
    auto* upgrades = t.w.Create("Upgrades")->AddComponent<Game::UpgradeManager>();
    Game::PlayerSetuperHelper& helper = *t.heroObject->GetComponent<Game::PlayerSetuperHelper>();
    Game::PlayerSetuper::SetUpManagers(helper, hud.root);
    EXPECT_TRUE(upgrades->Panels.empty()) << "a HUD without the set-up component hands nothing over";

    Engine::SceneObject* on = t.w.Create("On");
    auto* ui = hud.root->AddComponent<Game::UISetUpHelper>();
    // The second entry has neither state object, and is still expected to come over in its place.
    ui->Panels = {{"Fly", Game::PanelsList::Fly, on, nullptr}, {"Car", Game::PanelsList::Car, nullptr, nullptr}};
    Game::PlayerSetuper::SetUpManagers(helper, hud.root);
    // An assertion that ends the test, because the lines below index entries 0 and 1.
    ASSERT_EQ(upgrades->Panels.size(), 2u);
    EXPECT_EQ(upgrades->Panels[0].type, Game::PanelsList::Fly);
    EXPECT_EQ(upgrades->Panels[0].OnState.get(), on);
    EXPECT_EQ(upgrades->Panels[1].name, "Car");
}

// Writes down the models the set-up tool gives it.
struct ModelTransformer : Engine::Component, Game::Vehicle::ITransformerForm {
    VANTAGE_COMPONENT("ModelTransformer")
public:
    // Null until the tool hands over a model, so a null found later shows that nothing was given.
    Engine::SceneObject* robot = nullptr;
    Engine::SceneObject* transformation = nullptr;
    // A fixed answer: this hero is in robot form whenever he is asked, so no change of form mixes
    // with the model switch.
    Game::Vehicle::TransformerForm CurrentForm() const override { return Game::Vehicle::TransformerForm::Robot; }
    void SetRobotModel(Engine::SceneObject* m) override { robot = m; }
    void SetTransformationModel(Engine::SceneObject* m) override { transformation = m; }
    template <class B> static void Describe(B&) {}
};

// A model with both hands' bone chains, a mesh on the chest and, when asked, the three placeholders.
Engine::SceneObject* BuildModel(Engine::Testing::World& w, const std::string& name, Engine::SceneObject* parent,
                                bool placeholders, bool leftHand = true) {
    Engine::SceneObject* model = w.Create(name, parent);
    Engine::SceneObject* chest = model;
    // Builds the chain metarig/hips/spine/chest below the model. Together with the arm bones it
    // has to match the tool's hand paths, through which the tests look up the placeholders.
    for (const char* bone : {"metarig", "hips", "spine", "chest"}) chest = w.Create(bone, chest);
    chest->AddComponent<Engine::MeshRenderer>()->SetPrimitive(Engine::PrimitiveType::Box);
    for (const char* side : {"R", "L"}) {
        // The right side comes first, so stopping here leaves a complete right arm and no left
        // one.
        if (std::string(side) == "L" && !leftHand) break;
        Engine::SceneObject* bone = chest;
        for (const char* part : {"shoulder.", "upper_arm.", "forearm.", "hand."}) {
            bone = w.Create(std::string(part) + side, bone);
            // The offsets add up along the four joints: the right hand ends 1.2 to the side of the
            // chest and 0.4 above it, and the weapon 0.1 further forward. That keeps the weapon
            // well away from the model's origin, so a lost position would show.
            bone->transform().SetLocalPosition(Vector3(std::string(side) == "R" ? 0.3f : -0.3f, 0.1f, 0));
        }
        // `bone` is now the hand. A model built without placeholders still has the hands that are
        // to receive them.
        if (!placeholders) continue;
        if (std::string(side) == "R") {
            w.Create("WeaponsPlaceholder", bone)->transform().SetLocalPosition(Vector3(0, 0, 0.1f));
            w.Create("HookPlaceholder", bone);
        } else {
            w.Create("LeftWeaponsPlaceholder", bone);
        }
    }
    return model;
}

// Extends the rig with a body that holds the old model, a template for the new one, and a
// transformer that records what it gets. The base constructor has already run, so the hero is
// active while these are added.
struct ModelRig : PlayerRig {
    Engine::SceneObject* body = nullptr;
    Engine::SceneObject* oldModel = nullptr;
    Engine::SceneObject* newTemplate = nullptr;
    ModelTransformer* transformer = nullptr;
    Engine::Animator* machine = nullptr;
    Game::PlayerSetuperHelper* helper = nullptr;

    ModelRig() {
        helper = heroObject->GetComponent<Game::PlayerSetuperHelper>();
        body = w.Create("Body", heroObject);
        oldModel = BuildModel(w, "Old", body, true);
        // Moved up and turned by 30 degrees, so a new model left at its default place and
        // direction does not pass for one that took over the old one's.
        oldModel->transform().SetLocalPosition(Vector3(0, 0.2f, 0));
        oldModel->transform().SetRotation(Engine::Math::AngleAxis(30.f, Engine::Math::Up));
        newTemplate = BuildModel(w, "NewTemplate", nullptr, false);
        newTemplate->AddComponent<Engine::Animator>()->avatarBones = {{"Hips", "hips"}};
        // The template is an ordinary scene object outside the body, so it does not count among
        // the body's children when a test checks how many models there are.
        newTemplate->SetActive(false);
        // The hero's main animator is separate from the one on the model; a switch has to give it
        // the new model's avatar.
        machine = heroObject->AddComponent<Engine::Animator>();
        helper->AnimationController->MainAnimator = machine;
        transformer = heroObject->AddComponent<ModelTransformer>();
        hero->Transformer = transformer;
    }
};

const char* kRightHand = Game::PlayerSetuper::kRightHandPath;

// Runs once for a hero who does not transform and once for one who does, each time in a new rig,
// because a switch takes the placeholders out of the old model. The two runs differ in one result,
// whether the transformer receives the model.
TEST(PlayerSetuper, ASwitchedModelStandsInTheOldOnesPlaceAndTakesOverWhatTheHandsHold) {
    for (bool transforms : {false, true}) {
        ModelRig t;
        t.helper->TransformationControlsPanels.clear();
        if (transforms) t.helper->TransformationControlsPanels = {Game::ControlsType::Car};
        // The reference is taken before the switch and used after it. This works because the
        // placeholder itself is moved to the new hand, not copied.
        Engine::Transform& weapon = *t.oldModel->transform().Find(std::string(kRightHand) + "/WeaponsPlaceholder");
        const Vector3 weaponAt = weapon.position();

        Engine::SceneObject* model = Game::PlayerSetuper::SwitchModel(*t.helper, *t.newTemplate, *t.oldModel);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->transform().parent(), &t.body->transform());
        EXPECT_LT(Engine::Math::Distance(model->transform().position(), t.oldModel->transform().position()), 1e-5f);
        // For unit vectors the dot product is 1 when the directions agree. A model that missed the
        // 30 degree turn would give about 0.87.
        EXPECT_NEAR(Engine::Math::Dot(model->transform().forward(), t.oldModel->transform().forward()), 1.f, 1e-5f);

        EXPECT_EQ(weapon.parent(), model->transform().Find(kRightHand));
        EXPECT_LT(Engine::Math::Distance(weapon.position(), weaponAt), 1e-5f) << "kept its world place";
        EXPECT_NE(model->transform().Find(std::string(kRightHand) + "/HookPlaceholder"), nullptr);
        EXPECT_NE(model->transform().Find(std::string(Game::PlayerSetuper::kLeftHandPath) + "/LeftWeaponsPlaceholder"),
                  nullptr);
        // Checked because the old model is left to the caller here, whereas
        // SwitchTransformationModel removes it.
        EXPECT_TRUE(t.oldModel->transform().Find(kRightHand)) << "the old model is left in place";

        // BuildModel put a mesh on the chest, so the loop has at least one renderer to look at.
        for (Engine::Renderer* mesh : model->GetComponentsInChildren<Engine::Renderer>(true)) {
            EXPECT_TRUE(mesh->castShadows);
            EXPECT_FALSE(mesh->receiveShadows);
            EXPECT_FALSE(mesh->motionVectors);
            EXPECT_FALSE(mesh->useLightProbes);
            EXPECT_FALSE(mesh->useReflectionProbes);
        }
        EXPECT_EQ(t.helper->AnimationController->CharacterModel.get(), model);
        EXPECT_EQ(t.machine->avatar(), model->GetComponent<Engine::Animator>()->avatar());
        EXPECT_EQ(t.transformer->robot, transforms ? model : nullptr) << "only a transforming hero's robot";
    }
}

// Covers failures at two moments: a placeholder missing from the old model, and a hand missing
// from the new one. Either way the call throws, and the hero has to be left as he was.
TEST(PlayerSetuper, AModelSwitchMissingAPlaceholderOrAHandChangesNothingAndSaysWhatIsMissing) {
    ModelRig t;
    // Removed at once, not at the frame's end, so the switch right below no longer finds it.
    t.w.scene().DestroyImmediate(&t.oldModel->transform().Find(std::string(kRightHand) + "/HookPlaceholder")->gameObject());
    // Caught by hand because the message is read too: it has to name the missing object.
    try {
        Game::PlayerSetuper::SwitchModel(*t.helper, *t.newTemplate, *t.oldModel);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("HookPlaceholder"), std::string::npos) << e.what();
    }
    EXPECT_EQ(t.body->transform().childCount(), 1) << "no new model was made";

    // A second rig, because the first one's old model now lacks a placeholder.
    ModelRig u;
    // The right hand is there and the left is not, so a tool that moved placeholders as it went
    // would already have taken the weapon when it failed.
    Engine::SceneObject* oneHanded = BuildModel(u.w, "OneHanded", nullptr, false, false);
    Engine::Transform& weapon = *u.oldModel->transform().Find(std::string(kRightHand) + "/WeaponsPlaceholder");
    EXPECT_THROW(Game::PlayerSetuper::SwitchModel(*u.helper, *oneHanded, *u.oldModel), std::runtime_error);
    EXPECT_EQ(weapon.parent(), u.oldModel->transform().Find(kRightHand)) << "the placeholders stay";
    // No frame passes between the error and this count, so the copy has to leave the body straight
    // away.
    EXPECT_EQ(u.body->transform().childCount(), 1) << "the half-made model is gone";
    EXPECT_EQ(u.helper->AnimationController->CharacterModel.get(), nullptr);
}

// This model is the one the hero changes into, so it waits inactive and goes to the transformer,
// not to the animation controller.
TEST(PlayerSetuper, ASwitchedTransformationModelWaitsSwitchedOffAndTheOldOneGoes) {
    ModelRig t;
    // A Ref turns empty when its object is destroyed; the rig's plain pointer would be left
    // dangling.
    Engine::Ref<Engine::SceneObject> old = t.oldModel;
    Engine::SceneObject* model = Game::PlayerSetuper::SwitchTransformationModel(*t.helper, *t.newTemplate, *t.oldModel);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(model->transform().parent(), &t.body->transform());
    // The old model can still be read here, as its destruction waits for the step below.
    EXPECT_LT(Engine::Math::Distance(model->transform().position(), old->transform().position()), 1e-5f);
    EXPECT_EQ(t.transformer->transformation, model);
    for (Engine::Renderer* mesh : model->GetComponentsInChildren<Engine::Renderer>(true))
        EXPECT_FALSE(mesh->receiveShadows);
    t.w.Step();
    EXPECT_EQ(old.get(), nullptr);
}

} // namespace
} // namespace PlayerManagerTest
