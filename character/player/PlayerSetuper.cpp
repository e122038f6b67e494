/*
 * Connects a hero to the camera, minimap, upgrades and on-screen controls, and exchanges the
 * meshes he wears. SetUpManagers and SetUpUI work from a hero's set-up record, the latter also
 * borrowing widget references from the default hero's record. SwitchModel and
 * SwitchTransformationModel put a new model in the old one's place and tell the hero's controllers
 * about it. Scene parts that may be absent are skipped, but a missing hand bone or placeholder in
 * SwitchModel throws.
 */
#include "character/player/PlayerSetuper.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "camera/CameraManager.h"
#include "character/interaction/SuperKick.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "progression/UpgradeManager.h"
#include "ui/upgrade/UISetUpHelper.h"
#include "vehicles/TransformerForm.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/game/UIGame.h"
#include "ui/minimap/MiniMap.h"

namespace Game {

namespace {

void SetShown(Engine::Transform& root, const char* path, bool shown) {
    // A path that leads nowhere is skipped, so a HUD without that button is accepted.
    if (Engine::Transform* node = root.Find(path)) node->gameObject().SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
    if (Engine::SceneObject* object = o.get()) object->SetActive(shown);
}

// A root passed in wins over the running HUD; the result is null when there is neither, and
// callers must check for that.
Engine::SceneObject* HudRoot(Engine::SceneObject* given) {
    if (given) return given;
    UIGame* hud = UIGame::Instance();
    return hud ? &hud->gameObject() : nullptr;
}

SuperKick* KickOf(const PlayerSetuperHelper& record) {
    Game::Player* hero = record.PlayerScript.get();
    // Inactive children are searched too, because the default hero is hidden while his button
    // reference is being copied to a switched one.
    return hero ? hero->GetComponentInChildren<SuperKick>(true) : nullptr;
}

// The default hero's on-screen references handed to the record's hero.
void CopyControls(const PlayerSetuperHelper& record, const PlayerSetuperHelper& defaults) {
    // Each pair is copied only if both heroes have the part. When the default hero returns, both
    // records are the same one: the copies change nothing, but the buttons are still shown or
    // hidden to suit him.
    if (Game::WeaponController* to = record.WeaponController.get())
        if (const Game::WeaponController* from = defaults.WeaponController.get()) {
            to->AmmoText = from->AmmoText;
            to->WeaponImage = from->WeaponImage;
        }
    if (SuperKick* to = KickOf(record))
        if (const SuperKick* from = KickOf(defaults)) to->SuperKickButton = from->SuperKickButton;
    if (Game::AnimationController* to = record.AnimationController.get())
        if (const Game::AnimationController* from = defaults.AnimationController.get()) {
            to->SprintButton = from->SprintButton;
            SetShown(to->SprintButton, true);
            to->ShootRopeButtons = from->ShootRopeButtons;
            // The heroes share these buttons, so they are set both ways: a hero without Rope hides
            // them, and the next one with Rope has to bring them back.
            for (const auto& button : to->ShootRopeButtons) SetShown(button, record.Rope);
            to->FlyInputs = from->FlyInputs;
            for (const auto& input : to->FlyInputs) SetShown(input, record.SuperFly);
        }
    if (Game::Player* to = record.PlayerScript.get())
        if (const Game::Player* from = defaults.PlayerScript.get()) {
            to->Health.StatDisplay = from->Health.StatDisplay;
            to->stats.stamina.StatDisplay = from->stats.stamina.StatDisplay;
        }
}

// Each vehicle kind's control panel, where the scene has one.
Engine::Transform* PanelOf(ControlsType kind) {
    ControlsPanelManager* panels = ControlsPanelManager::Instance();
    if (!panels) return nullptr;
    // The panel manager throws for a kind it has no panel for; turning that into null lets SetUpUI
    // pass over the kind and go on to the next.
    try {
        return panels->GetControlPanel(kind);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

Vehicle::ITransformerForm* TransformerOf(const PlayerSetuperHelper& record) {
    Game::Player* hero = record.PlayerScript.get();
    if (!hero) return nullptr;
    if (auto* form = dynamic_cast<Vehicle::ITransformerForm*>(hero->Transformer.get())) return form;
    return hero->GetComponent<Vehicle::ITransformerForm>();
}

// Shadows cast but not taken, no light or reflection probes, and only the camera's motion in the motion
// vectors: a hero's meshes move too much for per-object motion to pay.
void SetUpMeshes(Engine::SceneObject& model) {
    for (Engine::Renderer* mesh : model.GetComponentsInChildren<Engine::Renderer>(true)) {
        mesh->castShadows = true;
        mesh->receiveShadows = false;
        mesh->motionVectors = false;
        mesh->useLightProbes = false;
        mesh->useReflectionProbes = false;
    }
}

// An object the hero holds, by name, and the hand bone it hangs from. Both models need the bone;
// only the old one needs the named child, which is moved across.
struct Placeholder {
    const char* bone;
    const char* name;
};

constexpr std::array<Placeholder, 3> kPlaceholders{{
    {PlayerSetuper::kRightHandPath, "WeaponsPlaceholder"},
    {PlayerSetuper::kRightHandPath, "HookPlaceholder"},
    {PlayerSetuper::kLeftHandPath, "LeftWeaponsPlaceholder"},
}};

// For nodes the swap can't do without: the exception names the model and the path that failed, so
// the result is always a valid node.
Engine::Transform& Required(Engine::Transform& root, const std::string& path, const char* what) {
    Engine::Transform* found = root.Find(path);
    if (!found)
        throw std::runtime_error("PlayerSetuper: " + std::string(what) + " '" + root.gameObject().name() +
                                 "' has no '" + path + "'");
    return *found;
}

// Copies the original to the old object's position and rotation under the same parent. The old
// object is left alone; what becomes of it is up to the caller.
Engine::SceneObject* MakeInPlaceOf(const Engine::SceneObject& original, Engine::SceneObject& old) {
    const Engine::Transform& at = old.transform();
    return Engine::Instantiate(original, at.position(), at.rotation(), at.parent());
}

} // namespace

// The camera and minimap are pointed at the hero even without a HUD; only the upgrade panels
// depend on a UISetUpHelper found on the root.
void PlayerSetuper::SetUpManagers(const PlayerSetuperHelper& helper, Engine::SceneObject* uiRoot) {
    Game::Player* hero = helper.PlayerScript.get();
    if (!hero) return;
    if (CameraManager* camera = CameraManager::Instance()) camera->SetCameraTarget(&hero->gameObject());
    if (MiniMap* map = MiniMap::Instance()) map->SetTarget(&hero->gameObject());
    Engine::SceneObject* hud = HudRoot(uiRoot);
    const UISetUpHelper* ui = hud ? hud->GetComponent<UISetUpHelper>() : nullptr;
    if (!ui) return;
    if (UpgradeManager* upgrades = UpgradeManager::Instance()) upgrades->Panels = ui->Panels;
}

void PlayerSetuper::SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper,
                            Engine::SceneObject* uiRoot) {
    CopyControls(helper, defaultHelper);
    Engine::SceneObject* hud = HudRoot(uiRoot);
    // A hero counts as a transformer when his record lists at least one controls panel.
    const bool transforms = !helper.TransformationControlsPanels.empty();
    if (hud) SetShown(hud->transform(), kTransformationButtonPath, transforms);
    const auto& own = helper.TransformationControlsPanels;
    for (ControlsType kind : allControlsPanels) {
        if (Engine::Transform* panel = PanelOf(kind)) {
            // If the record lists a single kind, that kind's panel shows its Transformation
            // button, the other panels hide theirs, and all of them hide GetOutButton. With an
            // empty list every Transformation button is hidden and every GetOutButton shown.
            SetShown(*panel, "Transformation", transforms && std::find(own.begin(), own.end(), kind) != own.end());
            SetShown(*panel, "GetOutButton", !transforms);
        }
        if (hud) {
            SetShown(hud->transform(), kTransformationButtonPath, transforms);
            SetShown(hud->transform(), kGetInButtonPath, !transforms);
        }
    }
    if (hud) SetShown(hud->transform(), kGetInButtonPath, !transforms);
}

// Moves the held placeholders from the old model to a new copy and returns the copy. The old model
// is neither hidden nor destroyed here, so the caller still has to deal with it.
Engine::SceneObject* PlayerSetuper::SwitchModel(const PlayerSetuperHelper& helper, const Engine::SceneObject& newModel,
                                                Engine::SceneObject& oldModel) {
    // All three are found before anything is created, so a faulty old model throws with the scene
    // unchanged. Each path is the bone's path, a slash and the placeholder's name.
    std::array<Engine::Transform*, kPlaceholders.size()> held{};
    for (size_t i = 0; i < kPlaceholders.size(); ++i)
        held[i] = &Required(oldModel.transform(), std::string(kPlaceholders[i].bone) + "/" + kPlaceholders[i].name,
                            "old model");

    Engine::SceneObject* model = MakeInPlaceOf(newModel, oldModel);
    // Every bone is found before the first placeholder moves; resolving and moving in one loop
    // could fail halfway and leave the weapons split between two models.
    std::array<Engine::Transform*, kPlaceholders.size()> bones{};
    try {
        for (size_t i = 0; i < kPlaceholders.size(); ++i)
            bones[i] = &Required(model->transform(), kPlaceholders[i].bone, "new model");
    } catch (...) {
        // The old model still holds everything; the half-made one goes.
        model->scene().DestroyImmediate(model);
        throw;
    }
    for (size_t i = 0; i < kPlaceholders.size(); ++i) held[i]->SetParent(bones[i], true);
    SetUpMeshes(*model);

    if (Game::AnimationController* animation = helper.AnimationController.get()) {
        animation->CharacterModel = model;
        // The controller keeps its own animator and takes over just the avatar of the new model's;
        // a model without an animator clears the avatar.
        if (Engine::Animator* machine = animation->MainAnimator.get()) {
            const Engine::Animator* own = model->GetComponentInChildren<Engine::Animator>(true);
            machine->SetAvatar(own ? own->avatar() : nullptr);
        }
    }
    // The transformer switches between the robot and vehicle shapes, so it has to hold the new
    // robot model in place of the old one.
    if (!helper.TransformationControlsPanels.empty())
        if (Vehicle::ITransformerForm* transformer = TransformerOf(helper)) transformer->SetRobotModel(model);
    return model;
}

// Replaces the model of the hero's other form. Nothing is carried over from the old model but its
// place and parent, so no bones are required and, unlike SwitchModel, the old object is destroyed
// here.
Engine::SceneObject* PlayerSetuper::SwitchTransformationModel(const PlayerSetuperHelper& helper,
                                                              const Engine::SceneObject& newModel,
                                                              Engine::SceneObject& oldModel) {
    Engine::SceneObject* model = MakeInPlaceOf(newModel, oldModel);
    SetUpMeshes(*model);
    // Starts hidden, and is handed to the transformer before the old model is destroyed.
    model->SetActive(false);
    if (Vehicle::ITransformerForm* transformer = TransformerOf(helper)) transformer->SetTransformationModel(model);
    oldModel.scene().Destroy(&oldModel);
    return model;
}

} // namespace Game
