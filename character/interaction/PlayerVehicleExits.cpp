// Getting the hero out of a vehicle: the exit by kind and speed, death in the seat, and the instant enter
// and exit without walk or animation.
#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "core/utils/GameManager.h"
#include "engine/physics/Rigidbody.h"
#include "ui/controls/Controls.h"

namespace Game {

namespace {

Engine::SceneObject* ObjectOf(Vehicle::IDrivableVehicle& vehicle) {
    auto* component = dynamic_cast<Engine::Component*>(&vehicle);
    return component ? &component->gameObject() : nullptr;
}

// Uses the length of the whole velocity vector, so falling counts as speed too. A vehicle without
// a main body has speed 0 and therefore takes the slow exits.
float SpeedOf(Vehicle::IDrivableVehicle& vehicle) {
    const Engine::Rigidbody* body = vehicle.MainRigidbody();
    return body ? Engine::Math::Magnitude(body->velocity()) : 0.f;
}

void KeepYawOnly(Game::Player& hero) { hero.ResetRotation(); }

void ShowModel(Game::Player& hero) {
    if (Engine::SceneObject* model = hero.rootModel.get()) model->SetActive(true);
}

// Acts on whichever camera mode is current, so a mode change has to come before this call. Without
// a camera manager or mode nothing happens.
void SetCameraConfig(const std::string& name) {
    CameraManager* cameras = CameraManager::Instance();
    if (CameraMode* mode = cameras ? cameras->GetCurrentCameraMode() : nullptr) mode->SetCameraConfigMode(name);
}

} // namespace

// Picks the exit in three steps: deep water overrides everything, then kind and speed choose
// between stepping out and jumping, and CommonExitTail finishes both. If there is no vehicle or
// hero, or IsPossibleGetOut refuses, nothing changes.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    if (vehicle && GameManager::ShowDebugs) {
        std::string kind;
        for (const auto& [value, text] : Engine::EnumNames<VehicleType>::table)
            if (value == vehicle->GetVehicleType()) kind = text;
        Engine::Log::Info(std::string("当前车辆：") + kind, gameObject().name());
    }
    Game::Player* hero = Player();
    if (!vehicle || !hero || !IsPossibleGetOut()) return;
    // Taken before any branch stops the vehicle, so the thresholds judge the speed at which he
    // leaves.
    const float speed = SpeedOf(*vehicle);
    if (vehicle->IsDeepInWater()) {
        hero->transform().SetParent(nullptr);
        ResetCharacterHipsParent();
        ShowModel(*hero);
        hero->GetInOutVehicle(false, false, *vehicle, true);
        KeepYawOnly(*hero);
        CommonExitTail(*vehicle, isRaggdol);
        // The tail has already run in this branch; going on would run it a second time.
        return;
    }
    const VehicleType type = vehicle->GetVehicleType();
    // Any, Boat and None have no case in the switch either, so out of deep water they go straight
    // to the common tail.
    const bool kindWithExit = type != VehicleType::Any && type != VehicleType::Boat && type != VehicleType::None;
    if (kindWithExit) SwitchSkeletons(false, true);
    switch (type) {
    case VehicleType::Car:
        // Both conditions are needed for the jump: at 15 with an exit animation he jumps, while at
        // 14.9, or at 30 without the animation, the vehicle is stopped and he gets out normally.
        if (speed >= DropFromSpeedCar && vehicle->HasExitAnimation()) {
            ResetCharacterHipsParent();
            hero->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, vehicle);
        } else {
            const bool hadController = vehicle->HasController();
            if (hadController) vehicle->ControllerStopVehicle(true);
            ResetCharacterHipsParent();
            // A crash exit means there was no controller, or the controller does not permit a
            // regular exit. The controller is asked only if one existed before the stop call.
            const bool crash = !hadController || !vehicle->ControllerEnabledToExit();
            hero->GetInOutVehicle(false, false, *vehicle, crash);
            KeepYawOnly(*hero);
        }
        break;
    case VehicleType::Motorbike:
        // Examples for a rider who has not fallen: at 5 the bike is stopped and he gets off, at 10
        // he jumps with the third argument false, at 25 with it true. A ragdoll takes the lower
        // branch at any speed.
        if (speed >= DropFromSpeedMoto && !isRaggdol) {
            hero->transform().SetParent(nullptr);
            ResetCharacterHipsParent();
            KeepYawOnly(*hero);
            hero->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true,
                                     false, false, vehicle);
            // This branch does not stop the bike, so its body is released from axis constraints
            // and can tumble on without its rider.
            if (Engine::Rigidbody* body = vehicle->MainRigidbody()) body->constraints = Engine::kFreezeNone;
        } else {
            ResetCharacterHipsParent();
            KeepYawOnly(*hero);
            vehicle->StopVehicle();
            hero->GetInOutVehicle(false, false, *vehicle, isRaggdol);
        }
        break;
    case VehicleType::Bicycle:
        ResetCharacterHipsParent();
        SwitchSkeletons(false, true);
        hero->GetInOutVehicle(false, false, *vehicle, false);
        break;
    case VehicleType::Tank:
    case VehicleType::Mech:
        ResetCharacterHipsParent();
        ShowModel(*hero);
        hero->GetInOutVehicle(false, false, *vehicle, false);
        if (type == VehicleType::Mech) SetCameraConfig("Default");
        break;
    case VehicleType::Copter:
        ResetCharacterHipsParent();
        // Height decides here, not speed: a copter on the ground is left normally, one in the air
        // by a jump.
        if (vehicle->IsGroundedForExit())
            hero->GetInOutVehicle(false, false, *vehicle, false);
        else
            hero->JumpOutFromVehicle(true, JumpOutFromHelicopterAnimationLenght, false, false, true, true, vehicle);
        break;
    case VehicleType::Aircraft:
        // The inequality matters because InstantEnterVehicle stores the hips as their own skeleton
        // root when they have no parent, and a transform must not become its own parent.
        if (Engine::Transform* hips = CharacterHips(); hips && SkeletonOfCharacter() && hips != SkeletonOfCharacter())
            hips->SetParent(SkeletonOfCharacter());
        // Being on the ground is not enough for an aircraft: rolling at 10 he still jumps, below 7
        // he steps out.
        if (vehicle->IsGroundedForExit() && speed < DropFromSpeedMoto)
            hero->GetInOutVehicle(false, false, *vehicle, false);
        else
            hero->JumpOutFromVehicle(true, JumpOutFromAircraftAnimationLenght, false, false, true, true, vehicle);
        break;
    default: break;
    }
    CommonExitTail(*vehicle, isRaggdol);
}

// Shared end of the exits through GetOutFromVehicle and of the death outside the vehicle. The hero
// must already be detached or jumping, since camera, controls and map are handed back to him here.
void PlayerInteractionsManager::CommonExitTail(Vehicle::IDrivableVehicle& vehicle, bool isRaggdol) {
    Game::Player* hero = Player();
    RadioOff(vehicle);
    if (CameraManager* cameras = CameraManager::Instance()) {
        // The mode is reset first so that the Default configuration goes to the mode that stays
        // active.
        cameras->ResetCameraMode();
        SetCameraConfig("Default");
        // For a rider who fell off as a ragdoll, the camera target is not set to the hero's object
        // here.
        if (!isRaggdol && hero) cameras->SetCameraTarget(&hero->gameObject());
    }
    if (hero) hero->ResetControlsPanel();
    SetMiniMapTarget(hero ? &hero->gameObject() : nullptr);
    vehicle.GetOut();
    if (hero) hero->ProceedDriverStatus(vehicle, false, 0.f);
    // Asked after GetOut, so the answer describes the vehicle without him. The wait flag delays
    // the offer by 5 seconds.
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    RefreshQuestArrow();
    sitInVehicle = false;
}

// --- death in the seat ---------------------------------------------------------------------------------------

void PlayerInteractionsManager::DieInCar() {
    // The exits clear inVehicle, so a second call after a completed one does nothing.
    if (!inVehicle) return;
    // The seat may die before the hero does (a blow that kills it outright): he dies with it, once.
    if (Game::Player* seated = Player(); seated && !seated->Dead) seated->Dead = true;
    Vehicle::IDrivableVehicle* vehicle = LastVehicle();
    if (vehicle) RadioOff(*vehicle);
    if (PlayerDieManager* deaths = PlayerDieManager::Instance()) {
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    if (CameraManager* cameras = CameraManager::Instance()) {
        // A missing Dead mode must not cut the death short: the exception is caught and the exit
        // goes on. The warning is logged here; the later attempts stay silent.
        try {
            cameras->SetMode(CameraModes::Type::Dead, false);
        } catch (const std::out_of_range& e) {
            Engine::Log::Warning(e.what(), gameObject().name());
        }
    }
    // The pull and the pose blending end before the exit detaches him, so neither works against
    // it.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    Game::Player* hero = Player();
    // A transforming hero has no seat to climb out of, so he leaves by the instant exit and skips
    // the handling by kind.
    if (hero && hero->IsTransformer) {
        InstantExitVehicle(false);
        return;
    }
    if (!vehicle || !hero) return;
    const VehicleType type = vehicle->GetVehicleType();
    // Inside a vehicle he is normally its child in the scene tree. If he no longer is, the regular
    // exit is skipped and only the skeleton, the common tail and the fall are done.
    if (Engine::SceneObject* object = ObjectOf(*vehicle); object && !hero->transform().IsChildOf(object->transform())) {
        // The vehicle put him out itself as it blew up round him: he falls dead where it put him.
        ResetCharacterHipsParent();
        SwitchSkeletons(false, true);
        CommonExitTail(*vehicle, false);
        hero->JumpOutFromVehicle(false, 0.f, true, false, false, false, vehicle);
        if (CameraManager* cameras = CameraManager::Instance()) {
            try {
                cameras->SetMode(CameraModes::Type::Dead, false);
            } catch (const std::out_of_range&) {
            }
        }
        return;
    }
    // The regular exit restores skeleton, controls and radio first; the switch below then adds the
    // fall for the kinds that have one. Tank, Mech and Boat add nothing.
    GetOutFromVehicle(false);
    // The exit above switched the camera back to the start mode; the dead camera holds from here.
    if (CameraManager* cameras = CameraManager::Instance()) {
        try {
            cameras->SetMode(CameraModes::Type::Dead, false);
        } catch (const std::out_of_range&) {
        }
    }
    // With an exit animation the length is 1.05, otherwise 0. The first argument is false, unlike
    // in the jumps of a living hero.
    auto deathJump = [&] {
        hero->JumpOutFromVehicle(false, vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0.f, true, false,
                                 false, false, vehicle);
    };
    switch (type) {
    case VehicleType::Car:
        ResetCharacterHipsParent();
        deathJump();
        break;
    case VehicleType::Motorbike:
    case VehicleType::Copter:
        // Detached before the ragdoll takes over, so the body does not go on moving with the
        // vehicle.
        hero->transform().SetParent(nullptr);
        ResetCharacterHipsParent();
        hero->ReplaceOnRagdoll(false, false);
        break;
    case VehicleType::Bicycle:
        SwitchSkeletons(false, true);
        hero->ReplaceOnRagdoll(false, false);
        break;
    case VehicleType::Aircraft:
        if (Engine::Transform* hips = CharacterHips(); hips && SkeletonOfCharacter() && hips != SkeletonOfCharacter())
            hips->SetParent(SkeletonOfCharacter());
        deathJump();
        break;
    default: break;
    }
}

// --- instant enter and exit ----------------------------------------------------------------------------------

void PlayerInteractionsManager::InstantEnterVehicle(Vehicle::IDrivableVehicle& vehicle, bool isTransformer) {
    Game::Player* hero = Player();
    Engine::SceneObject* object = ObjectOf(vehicle);
    if (!hero || !object) return;
    LastDrivableVehicle = object;
    if (vehicle.ModelHasRadio()) RadioOn(vehicle);
    Engine::Transform* hips = hero->GetHips();
    // The skeleton root is the parent of the hips, or the hips themselves if they have none. The
    // exits use both references to put the hips back.
    Engine::Transform* root = hips && hips->parent() ? hips->parent() : hips;
    skeletonOfCharacter = root ? &root->gameObject() : nullptr;
    characterHips = hips ? &hips->gameObject() : nullptr;
    // The driver skeleton comes with the controller: drive first, then sit the hero on it.
    vehicle.Drive(hero);
    // A transforming hero is neither parented nor posed, which is why InstantExitVehicle cannot
    // rely on the parent alone.
    if (!isTransformer) {
        Engine::Transform* driver = GetDriverHips(vehicle);
        driverHips = driver ? &driver->gameObject() : nullptr;
        hero->transform().SetParent(&object->transform());
        if (hips && driver) MoveCharacterToSitPosition(*hips, *driver, 1.f);
        MovePlayerToVehicle = true;
    }
    hero->GetInOutVehicle(true, forceEnter, vehicle, false);
    hero->ProceedDriverStatus(vehicle, true, 0.f);
    // Old candidates are forgotten, so after getting out a vehicle must be reported again before
    // it is offered.
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    LogSitInCar(vehicle);
    SetMiniMapTarget(object);
    inVehicle = true;
    RefreshQuestArrow();
    sitInVehicle = true;
}

// Returns the vehicle he left, or null with nothing changed when there is no hero, he is not
// inside, or no vehicle is found. The flag has no influence.
Vehicle::IDrivableVehicle* PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/) {
    Game::Player* hero = Player();
    if (!hero || !inVehicle) return nullptr;
    // Read before the hero is detached below, since the parent is the first clue to the vehicle he
    // sits in.
    Engine::Transform* parent = hero->transform().parent();
    Vehicle::IDrivableVehicle* vehicle = parent ? VehicleOf(&parent->gameObject()) : nullptr;
    // Seated but not parented (the transforming car's own body): the vehicle he was given.
    if (!vehicle) vehicle = LastVehicle();
    if (!vehicle) return nullptr;
    // The parent can differ from the last vehicle remembered; from here on the one he really sat
    // in counts.
    LastDrivableVehicle = ObjectOf(*vehicle);
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    vehicle->ControllerStopVehicle(true);
    ResetCharacterHipsParent();
    hero->transform().SetParent(nullptr);
    SwitchSkeletons(false, true);
    hero->GetInOutVehicle(false, false, *vehicle, false);
    hero->ResetRotation();
    RadioOff(*vehicle);
    if (CameraManager* cameras = CameraManager::Instance()) {
        // Does its own camera and control hand-over instead of CommonExitTail, and goes to the
        // start mode directly.
        cameras->SetMode(cameras->ActivateModeOnStart.get(), false);
        cameras->SetCameraTarget(&hero->gameObject());
    }
    Controls::SetControlsByType(ControlsType::Character);
    SetMiniMapTarget(&hero->gameObject());
    vehicle->GetOut();
    hero->ProceedDriverStatus(*vehicle, false, 0.f);
    // No button is switched here. With inVehicle cleared, SlowUpdate takes up the choice again,
    // and outFromCar sends its requests down the delayed route.
    outFromCar = true;
    inVehicle = false;
    RefreshQuestArrow();
    sitInVehicle = false;
    return vehicle;
}

} // namespace Game
