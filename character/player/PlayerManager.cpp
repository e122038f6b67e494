/*
 * Keeps the record of the current hero beside that of the default one and answers questions about
 * the current one. OnCreate registers the manager and calls SetDefualtPlayer, which fills both
 * sets of references from the same hero, so they start out equal and part only when a model is
 * switched in. The queries read the current set and accept an empty reference, answering null or
 * false.
 */
#include "character/player/PlayerManager.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "character/animation/AnimationController.h"
#include "character/player/HeroVehicle.h"
#include "character/player/PlayerInitializer.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "combat/WeaponController.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "items/StuffHelper.h"
#include "vehicles/VehicleDriverSource.h"

namespace Game {

PlayerManager::~PlayerManager() {
    // Clears the shared pointer only if it is this manager's: when a second manager has registered
    // since, destroying the first must leave the second reachable.
    if (instance_ == this) instance_ = nullptr;
}

PlayerManager* PlayerManager::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current())
            instance_ = rt->scene().FindObjectOfType<PlayerManager>();
    return instance_;
}

void PlayerManager::OnCreate() {
    instance_ = this;
    SetDefualtPlayer();
}

void PlayerManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// With no hero in the scene it returns before touching any reference, so a later call can still do
// the whole set-up.
void PlayerManager::SetDefualtPlayer() {
    Game::Player* hero = scene().FindObjectOfType<Game::Player>();
    if (!hero) return;
    Player = DefaulPlayer = hero;
    AnimationController = DefaulAnimationController = hero->GetComponent<Game::AnimationController>();
    WeaponController = DefaultWeaponController = hero->GetComponent<Game::WeaponController>();
    CurrentStuffHelper = DefaultStuffHelper = hero->GetComponentInChildren<StuffHelper>(true);
    defaultPlayerInstance = currPlayerInstance = &hero->gameObject();

    // A ragdoll already held is kept, so running this again does not make a second one. The
    // default and current references then name the same object, which is how a hero change later
    // tells the default's ragdoll from a switched model's.
    if (!playerRagdollInstance && hero->Ragdoll)
        defaultRagdollInstance = playerRagdollInstance = MakeRagdollInstance(*hero->Ragdoll);
    if (Engine::SceneObject* ragdoll = playerRagdollInstance.get()) ragdoll->SetActive(false);

    defaultHelper = hero->GetComponent<PlayerSetuperHelper>();
    if (PlayerSetuperHelper* helper = defaultHelper.get()) InitializeHero(*helper);

    // Remembers the camera's start mode now, because SwitchPlayer overwrites it and ResetPlayer
    // needs the old one back.
    if (CameraManager* camera = CameraManager::Instance()) defaulCameraMode = camera->ActivateModeOnStart;
}

// Tries the default set-up again when no record is held yet; the result is still null if the scene
// has no hero or the hero has no record.
PlayerSetuperHelper* PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) SetDefualtPlayer();
    return defaultHelper.get();
}

void PlayerManager::InitializeHero(PlayerSetuperHelper& helper) {
    PlayerInitializer* initializer = helper.Initializer.get();
    if (!initializer) initializer = helper.GetComponent<PlayerInitializer>();
    if (initializer) initializer->Initialaize();
}

// Makes the ragdoll on first demand and keeps it, so later calls return the same object.
Engine::SceneObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance && Player && Player->Ragdoll)
        playerRagdollInstance = MakeRagdollInstance(*Player->Ragdoll);
    return playerRagdollInstance.get();
}

Engine::SceneObject* PlayerManager::MakeRagdollInstance(Engine::SceneObject& ragdollTemplate) {
    Engine::SceneObject* ragdoll = Engine::Instantiate(scene(), ragdollTemplate);
    if (ragdoll) ragdoll->SetActive(false);
    return ragdoll;
}

HitEntity* PlayerManager::PlayerAsTarget() const {
    Game::Player* hero = Player.get();
    if (!hero) return nullptr;
    // The seat is used only if every step succeeds: in a vehicle, vehicle object known, driver
    // source present, driver given. A failure at any of them falls through to the ragdoll and then
    // to the hero, so a current hero always yields a target.
    if (HeroVehicle::InVehicle())
        if (Engine::SceneObject* vehicle = HeroVehicle::LastVehicleObject())
            if (auto* drivers = vehicle->GetComponent<Vehicle::IVehicleDriverSource>())
                if (HitEntity* seat = drivers->GetVehicleDriver()) return seat;
    if (Engine::SceneObject* ragdoll = hero->CurrentRagdoll())
        if (HitEntity* status = Game::Player::RagdollStatusOf(*ragdoll)) return status;
    return hero;
}

bool PlayerManager::IsGettingInOrOut() const {
    const Game::AnimationController* animation = AnimationController.get();
    return animation && animation->isGetinOutState;
}

bool PlayerManager::WeaponIsRecharging() const {
    const Game::WeaponController* weapons = WeaponController.get();
    // The cast yields null for an empty hand or a weapon that is not ranged, and both count as not
    // recharging.
    const auto* gun = weapons ? dynamic_cast<const Weapons::RangedWeapon*>(weapons->CurrentWeapon.get()) : nullptr;
    return gun && gun->IsRecharging;
}

bool PlayerManager::OnPlayerSignline(const Engine::SceneObject& target) const {
    const Game::Player* hero = Player.get();
    if (!hero) return false;
    return !Engine::Physics::Linecast(hero->transform().position(), target.transform().position(),
                                      PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target) const {
    return OnPlayerSignline(target, PlayerSignlineRadius);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const Game::Player* hero = Player.get();
    if (!hero) return false;
    const Engine::Vector3 from = hero->transform().position() + hero->NPCShootVectorOffset();
    const Engine::Vector3 to = target.transform().position() + target.NPCShootVectorOffset();
    const Engine::Vector3 line = to - from;
    const float distance = Engine::Math::Magnitude(line);
    // Both aim points coincide, so nothing can stand between them; returning here also keeps the
    // division below from dividing by zero.
    if (distance <= 0.f) return true;
    // The ray stops at the nearer of target and limit. With a limit of 50, a target at 12 is
    // tested over 12, so a wall behind it does not count; one at 80 is tested over the first 50.
    return !Engine::Physics::Raycast(from, line / distance, std::min(distance, maxDistance),
                                     PlayerSignlineMask);
}

} // namespace Game
