#include "character/player/PlayerSetuper.h"

#include <algorithm>
#include <stdexcept>

#include "camera/CameraManager.h"
#include "character/interaction/SuperKick.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/game/UIGame.h"
#include "ui/minimap/MiniMap.h"

namespace Game {

namespace {

void SetShown(Engine::Transform& root, const char* path, bool shown) {
    if (Engine::Transform* node = root.Find(path)) node->gameObject().SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
    if (Engine::SceneObject* object = o.get()) object->SetActive(shown);
}

Engine::SceneObject* HudRoot(Engine::SceneObject* given) {
    if (given) return given;
    UIGame* hud = UIGame::Instance();
    return hud ? &hud->gameObject() : nullptr;
}

SuperKick* KickOf(const PlayerSetuperHelper& record) {
    Game::Player* hero = record.PlayerScript.get();
    return hero ? hero->GetComponentInChildren<SuperKick>(true) : nullptr;
}

// The default hero's on-screen references handed to the record's hero.
void CopyControls(const PlayerSetuperHelper& record, const PlayerSetuperHelper& defaults) {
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
    try {
        return panels->GetControlPanel(kind);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

void PlayerSetuper::SetUpManagers(const PlayerSetuperHelper& helper, Engine::SceneObject* /*uiRoot*/) {
    Game::Player* hero = helper.PlayerScript.get();
    if (!hero) return;
    if (CameraManager* camera = CameraManager::Instance()) camera->SetCameraTarget(&hero->gameObject());
    if (MiniMap* map = MiniMap::Instance()) map->SetTarget(&hero->gameObject());
}

void PlayerSetuper::SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper,
                            Engine::SceneObject* uiRoot) {
    CopyControls(helper, defaultHelper);
    Engine::SceneObject* hud = HudRoot(uiRoot);
    const bool transforms = !helper.TransformationControlsPanels.empty();
    if (hud) SetShown(hud->transform(), kTransformationButtonPath, transforms);
    const auto& own = helper.TransformationControlsPanels;
    for (ControlsType kind : allControlsPanels) {
        if (Engine::Transform* panel = PanelOf(kind)) {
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

} // namespace Game
