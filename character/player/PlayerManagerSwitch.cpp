/*
 * Swaps the hero being played for a copy of another model and later brings the default hero back.
 * SwitchPlayer and ResetPlayer follow the same path: release the outgoing hero, carry his place
 * over, retire his object, take over the new hero's controllers and ragdoll, then set up managers,
 * UI, parts and camera. The default hero is only hidden during a switch, while switched copies are
 * destroyed when they leave. Both end in AfterHeroChange and a reset of the hero's controls panel.
 */
#include "character/player/PlayerManager.h"

#include <stdexcept>

#include "camera/CameraManager.h"
#include "camera/modes/CameraCollision.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/interaction/SuperKick.h"
#include "character/player/HeroVehicle.h"
#include "character/player/PlayerPartCalls.h"
#include "character/player/PlayerSetuper.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "combat/WeaponController.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectCopy.h"
#include "items/StuffHelper.h"
#include "quests/QwestArrow.h"
#include "vehicles/DontGoThroughThings.h"
#include "vehicles/TransformerForm.h"

namespace Game {

namespace {

// The transformer belongs to the vehicle library; it is reached through its named operation.
constexpr const char* kResetToRobotForm = "ResetToRobotForm";

Vehicle::ITransformerForm* TransformerOf(Game::Player& hero) {
    // A transformer named on the hero wins; an empty reference, or one of another type, casts to
    // null and leads to the search on the hero's own object.
    if (auto* form = dynamic_cast<Vehicle::ITransformerForm*>(hero.Transformer.get())) return form;
    return hero.GetComponent<Vehicle::ITransformerForm>();
}

void ResetSuperKickOf(Engine::SceneObject* hero) {
    // The default hero is inactive while a switched model plays.
    if (hero)
        if (SuperKick* kick = hero->GetComponentInChildren<SuperKick>(true)) kick->Reset();
}

void SetCollisionConfig(const std::string& name) {
    if (CameraCollision* collision = CameraCollision::Instance()) collision->SetCollisionConfig(name);
}

} // namespace

void PlayerManager::ReleaseCurrentHero() {
    Game::Player* hero = Player.get();
    if (!hero) return;
    // Only a hero in car form is turned back. The named operation is called on a component, so the
    // interface is first cast across to one; if the operation is not registered the call does
    // nothing and the release goes on.
    if (Vehicle::ITransformerForm* form = TransformerOf(*hero))
        if (form->CurrentForm() == Vehicle::TransformerForm::Car)
            if (auto* transformer = dynamic_cast<Engine::Component*>(form))
                PlayerParts::CallOperation(*transformer, kResetToRobotForm);
    if (HeroVehicle::InVehicle()) HeroVehicle::InstantExit(false);
    hero->ResetRagdoll();
}

// Must run before TakeControllers, while WeaponController still names the outgoing hero's weapons;
// afterwards the effects of the wrong hero would be reset.
void PlayerManager::DestroyCurrentInstance() {
    if (Game::WeaponController* weapons = WeaponController.get()) PlayerParts::ResetWeaponEffects(*weapons);
    if (Engine::SceneObject* current = currPlayerInstance.get()) scene().Destroy(current);
    currPlayerInstance = nullptr;
}

void PlayerManager::TakeControllers(const PlayerSetuperHelper& helper) {
    Player = helper.PlayerScript;
    WeaponController = helper.WeaponController;
    AnimationController = helper.AnimationController;
}

// A null template is ignored silently; a template without a usable record, or no current hero, is
// logged. All of these return before the current hero is touched.
void PlayerManager::SwitchPlayer(Engine::SceneObject* newPlayerPrefab) {
    if (!newPlayerPrefab) return;
    // Checked before anything changes: a template without a record would leave no hero at all.
    const PlayerSetuperHelper* record = newPlayerPrefab->GetComponent<PlayerSetuperHelper>();
    if (!record || !record->PlayerScript) {
        Engine::Log::Error("PlayerManager: the new player has no PlayerSetuperHelper naming its Player",
                           newPlayerPrefab->name());
        return;
    }
    Game::Player* previous = Player.get();
    if (!previous) {
        Engine::Log::Error("PlayerManager: there is no player to switch", gameObject().name());
        return;
    }

    ReleaseCurrentHero();
    // Read after the release, so the new model appears where leaving the vehicle or ragdoll has
    // put the hero, and copied before the old object is destroyed.
    const Engine::Vector3 position = previous->transform().position();
    const Engine::Quaternion rotation = previous->transform().rotation();
    // Going from the default hero to model A hides the default; going on from A to model B
    // destroys A and leaves the default hidden, ready for ResetPlayer.
    if (!IsOriginalPlayer())
        DestroyCurrentInstance();
    else if (Engine::SceneObject* original = defaultPlayerInstance.get())
        original->SetActive(false);

    Engine::SceneObject* instance = Engine::Instantiate(scene(), *newPlayerPrefab, position, rotation);
    currPlayerInstance = instance;
    CurrentStuffHelper = instance->GetComponentInChildren<StuffHelper>(true);
    // The check at the top found this record on the template, and the copy is relied on to carry
    // it too.
    PlayerSetuperHelper& helper = *instance->GetComponent<PlayerSetuperHelper>();
    TakeControllers(helper);

    // The default hero's ragdoll is only hidden, as defaultRagdollInstance still holds it for
    // ResetPlayer; one made for an earlier switched model is destroyed.
    if (Engine::SceneObject* ragdoll = playerRagdollInstance.get()) {
        if (ragdoll != defaultRagdollInstance.get())
            scene().Destroy(ragdoll);
        else
            ragdoll->SetActive(false);
    }
    // Emptied first, so a new hero without a ragdoll template ends up with none instead of the
    // previous hero's.
    playerRagdollInstance = nullptr;
    if (Player && Player->Ragdoll) playerRagdollInstance = MakeRagdollInstance(*Player->Ragdoll);

    PlayerSetuper::SetUpManagers(helper, nullptr);
    if (const PlayerSetuperHelper* defaults = defaultHelper.get()) PlayerSetuper::SetUpUI(helper, *defaults, nullptr);
    InitializeHero(helper);

    if (CameraManager* camera = CameraManager::Instance()) {
        CameraModeInterface* start = camera->ActivateModeOnStart.get();
        // The start mode is looked up only when it is missing or of another type than the model
        // asks for. It has to be settled before ResetCameraMode below, so that the reset finds the
        // new choice.
        if (!start || start->Type() != helper.CameraModeType) {
            try {
                camera->ActivateModeOnStart = &camera->GetCameraModeByType(helper.CameraModeType);
            } catch (const std::out_of_range& e) {
                // The rig lacks the model's mode: the model plays with the start mode it has.
                Engine::Log::Error(e.what(), gameObject().name());
            }
        }
    }
    SetCollisionConfig(helper.CollisionConfigName);
    if (CameraManager* camera = CameraManager::Instance()) camera->ResetCameraMode();
    AfterHeroChange();
    if (Game::Player* hero = Player.get())
        if (auto* guard = hero->GetComponent<DontGoThroughThings>()) guard->SetPrevPostion();
    if (Game::Player* hero = Player.get()) hero->ResetControlsPanel();
}

// Does nothing when the default hero is current, and gives up with a logged error, leaving the
// switched model in play, when the default object no longer exists.
void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer()) return;
    Engine::SceneObject* original = defaultPlayerInstance.get();
    if (!original) {
        Engine::Log::Error("PlayerManager: the default player is gone", gameObject().name());
        return;
    }
    ReleaseCurrentHero();
    // The place is taken from the switched model while it still exists. If that object is already
    // gone, the default hero comes back where he was hidden.
    if (Engine::SceneObject* current = currPlayerInstance.get()) {
        original->transform().SetPosition(current->transform().position());
        original->transform().SetForward(current->transform().forward());
    }
    DestroyCurrentInstance();
    currPlayerInstance = original;
    original->SetActive(true);
    CurrentStuffHelper = original->GetComponentInChildren<StuffHelper>(true);

    // The default record is the first choice; a default hero without one falls back to the
    // references saved by SetDefualtPlayer.
    if (const PlayerSetuperHelper* helper = defaultHelper.get()) {
        TakeControllers(*helper);
    } else {
        Player = DefaulPlayer;
        WeaponController = DefaultWeaponController;
        AnimationController = DefaulAnimationController;
    }
    if (Game::AnimationController* animation = AnimationController.get()) animation->Reset();

    // The default ragdoll is the default hero's for good: only a switched model's own goes.
    if (Engine::SceneObject* ragdoll = playerRagdollInstance.get())
        if (ragdoll != defaultRagdollInstance.get()) scene().Destroy(ragdoll);
    // May be empty when the default hero never had a ragdoll; PlayerRagdoll then makes one on
    // demand if he has a template.
    playerRagdollInstance = defaultRagdollInstance;
    if (Engine::SceneObject* ragdoll = playerRagdollInstance.get()) ragdoll->SetActive(false);

    if (PlayerSetuperHelper* helper = defaultHelper.get()) {
        PlayerSetuper::SetUpManagers(*helper, nullptr);
        PlayerSetuper::SetUpUI(*helper, *helper, nullptr);
        InitializeHero(*helper);
    }

    if (CameraManager* camera = CameraManager::Instance()) {
        // Undoes the start mode a switched model may have set, before the reset that follows.
        camera->ActivateModeOnStart = defaulCameraMode;
        camera->ResetCameraMode();
    }
    SetCollisionConfig(kDefaultCollisionConfig);
    AfterHeroChange();
    if (Game::Player* hero = Player.get()) hero->ResetControlsPanel();
}

void PlayerManager::AfterHeroChange() {
    if (IQwestArrow* arrow = IQwestArrow::Instance()) arrow->RefreshQwestArrow();
    HeroVehicle::ForgetLastVehicle();
    // Aimed at the default hero after a switch as well as after a reset, so his kick is reset both
    // when he is put away and when he returns.
    ResetSuperKickOf(defaultPlayerInstance.get());
}

} // namespace Game
