// The hero's lifecycle, set-up, stats and the small operations other parts call.
#include "character/player/Player.h"

#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "character/animation/AnimationController.h"
#include "character/body/RagdollStatus.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "combat/AmmoService.h"
#include "combat/VisualEffectsService.h"
#include "core/utils/GameManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "npc/EntityRegistry.h"
#include "progression/LevelManager.h"
#include "ui/controls/ControlsPanelManager.h"
#include "vehicles/DontGoThroughThings.h"

namespace Game {

// Only plain flight counts, because defMoveState is compared with Fly; without an animation
// controller there is no ceiling and the answer is false.
bool Player::ToHighToFly() const {
    const AnimationController* anim = animController.get();
    return defMoveState == MoveState::Fly && anim && transform().position().y > anim->MaxHigh;
}

Engine::Vector3 Player::LookVector() const {
    const Engine::Vector3 forward = transform().forward();
    const Engine::SceneObject* camObject = cam.get();
    if (!camObject) return forward;
    const Engine::Vector3 c = camObject->transform().forward();
    const float d = Engine::Math::Dot(c, forward);
    if (d >= 0.f) return c;
    // A camera facing backwards is mirrored across the plane at right angles to the hero's
    // forward. With forward (0, 0, 1) and camera (0.6, 0, -0.8), d is -0.8 and the result is (0.6,
    // 0, 0.8): the same sideways part, now in front.
    return c - forward * (2.f * d);
}

Weapons::IWeaponHolder* Player::WeaponController() {
    // Callers may ask before the scripts are set up, so the first request triggers that set-up.
    // The result can still be null and callers check it.
    if (!weaponController) ScriptsInitialization();
    return Human::WeaponController();
}

// --- lifecycle ------------------------------------------------------------------------------------------

void Player::OnCreate() {
    Human::OnCreate();
    // The handler captures this hero, so OnDestroy has to end the subscription before the object
    // goes away.
    if (LevelManager* levels = LevelManager::Instance())
        levelUpSubscription = levels->OnLevelUpAction.Subscribe([this] { OnLevelUp(); }, this);
}

void Player::OnStart() {
    // The number is static and shared by all heroes; -1 means not looked up yet. OnContactEnter
    // makes the same lookup in case a contact comes before the first frame.
    if (smallDynamicLayerNumber == -1) smallDynamicLayerNumber = Engine::Layers::NameToLayer("SmallDynamic");
    playerInteractionsManager = PlayerInteractionsManager::Instance();
}

void Player::OnEnable() {
    Human::OnEnable();
    if (PlayerEnableEvent.Count() > 0) PlayerEnableEvent();
    if (AnimationController* anim = animController.get()) anim->SetCapsuleToVertical();
}

void Player::OnDisable() {
    if (PlayerDisableEvent.Count() > 0) PlayerDisableEvent();
}

void Player::OnDestroy() {
    // Level manager and animation controller may outlive this hero, and their handlers hold a raw
    // pointer to it, so each is cut here.
    levelUpSubscription.Unsubscribe();
    jumpSubscription.Unsubscribe();
    // The landing handler points back at this hero.
    if (AnimationController* anim = animController.get()) anim->OnFallImpactCallback = nullptr;
}

void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    // The stats must be initialised before UpdateStats reads health, regeneration, costs and
    // defences from them.
    stats.Init();
    UpdateStats(true);
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->RegisterPlayer(*this);
    velocityFilter.emplace(VelocityFilterSamples, VelocityFilterCoef);
    dontGoThroughThings = GetComponent<DontGoThroughThings>();
    // References that are already set are kept; only the empty ones are searched for on this
    // object, or among its children for the sensor.
    if (!rigidbody) rigidbody = GetComponent<Engine::Rigidbody>();
    if (!collider) collider = GetComponent<Engine::Collider>();
    if (!CharacterSensor) CharacterSensor = GetComponentInChildren<Game::CharacterSensor>(true);
    if (!agent) agent = GetComponent<Engine::NavMeshAgent>();
    if (!agent)
        Engine::Log::Error("Can't find agent", gameObject().name());
    else
        agent->SetEnabled(false);
    if (CameraManager* cameras = CameraManager::Instance())
        if (Engine::Camera* camera = cameras->RigCamera.get()) cam = &camera->gameObject();
    inputManager = InputManager::Instance();
    // Picks the landing handler from the animation controller's setting; a later change of that
    // setting takes effect only when this is called again.
    UpdateOnFallImpact();
    state = MoveState::Default;
    // One charge per jump however often this hero is set up again: a new subscription replaces the old.
    if (AnimationController* anim = animController.get())
        jumpSubscription = anim->JumpEvent.Subscribe([this] { ChangeStaminaForJump(); }, this);
    if (Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance())
        effects->StopEffect(SwimEffect, transform());
}

// --- stats ----------------------------------------------------------------------------------------------

void Player::UpdateStats(bool resetCurrent) {
    const float maxHealth = stats.GetPlayerStat(StatsList::Health);
    // With resetCurrent the hero is filled up, otherwise his present health is carried over. At 80
    // health and a new maximum of 150, Setup receives 150 and 150 in the first case, 80 and 150 in
    // the second.
    Health.Setup(resetCurrent ? maxHealth : Health.Current, maxHealth);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    // The animation and weapon controllers are told last, once the new values are in place for
    // them to read.
    if (AnimationController* anim = animController.get()) anim->UpdatePlayerStats();
    if (Weapons::IWeaponHolder* weapons = WeaponController()) weapons->UpdatePlayerStats();
}

void Player::AddHealth(float amount) {
    Health.Change(amount);
    // Only the hero's own health is capped here. The driver seat and the ragdoll are separate
    // entities with their own health and get the full amount: adding 30 at 90 of 100 leaves the
    // hero at 100, yet both are passed 30.
    if (Health.Current > Health.Max) Health.Current = Health.Max;
    if (HitEntity* seat = InitiatedDriverStatus.get()) seat->Health.Change(amount);
    if (Engine::SceneObject* ragdoll = currentRagdoll.get())
        if (HitEntity* status = RagdollStatusOf(*ragdoll)) status->Health.Change(amount);
}

HitEntity* Player::RagdollStatusOf(const Engine::SceneObject& ragdoll) {
    // Searching for the exact type skips the damage receivers on the bones, which a search for
    // HitEntity could return first.
    return ragdoll.GetComponentInChildren<RagdollStatus>(true);
}

void Player::AddAmmoForCurrentWeapon() {
    Weapons::IWeaponHolder* weapons = WeaponController();
    if (!weapons) return;
    if (Weapons::IAmmoService* ammo = Weapons::IAmmoService::Instance()) ammo->AddAmmo(weapons->CurrentAmmoType());
}

void Player::ShowWeapon() {
    if (Weapons::IWeaponHolder* weapons = WeaponController()) weapons->ShowWeapon();
}

void Player::LostCurrentWeapon() {
    if (GameManager::ShowDebugs) Engine::Log::Info("Need implement this function in weapon controlle", gameObject().name());
}

void Player::BakeRootModelOnPose(Engine::SceneObject& newPose) {
    if (Engine::SceneObject* model = rootModel.get()) CopyTransformRecurse(newPose.transform(), *model);
}

void Player::OnLevelUp() {
    Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance();
    Engine::Transform* hipsNode = GetHips();
    // The effect is parented to the hips, so it follows the body while it plays.
    if (effects && hipsNode) effects->PlayParentedEffect(LevelUpVisualEffect, *hipsNode);
}

// --- movement helpers -----------------------------------------------------------------------------------

void Player::ResetMoveState() {
    // Only the default state is reset here; the current state is left as it is.
    defMoveState = MoveState::Default;
    if (AnimationController* anim = animController.get()) anim->ResetDrag();
}

void Player::ResetControlsPanel() {
    ControlsPanelManager::SetControlsSubPanel(ControlsType::Character, OnFootSubPanel);
}

void Player::ResetRotation() {
    const Engine::Vector3 euler = transform().eulerAngles();
    // Keeps the heading and drops pitch and roll: angles (20, 90, 5) become (0, 90, 0), so the
    // hero stands upright facing the same way.
    transform().SetRotation(Engine::Math::Euler(0.f, euler.y, 0.f));
}

bool Player::InVehicle() const {
    // Asks the service interface, so a missing service reads as being on foot.
    const IPlayerInteractions* interactions = IPlayerInteractions::Instance();
    return interactions && interactions->InVehicle();
}

} // namespace Game
