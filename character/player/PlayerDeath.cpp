// The hero's death (handed to the death manager, never to the pool), resurrection and ragdolls.
#include "camera/CameraManager.h"
#include "camera/effects/EffectManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/RagdollWakeUper.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "engine/animation/Animator.h"
#include "ui/minimap/MiniMap.h"
#include "vehicles/TransformerForm.h"
#include "world/TrafficManager.h"

namespace Game {

namespace {

Vehicle::ITransformerForm* TransformerOf(const Human& body) {
    return dynamic_cast<Vehicle::ITransformerForm*>(body.Transformer.get());
}

} // namespace

void Player::OnDie() {
    if (!Dead) OnDieAction(false);
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // Set first, so the entity's own death notices (registry, DiedEvent, kill event) stay silent for the
    // hero: the death manager takes over instead.
    Dead = true;
    if (InVehicle()) {
        if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
            interactions->DieInCar();
    } else {
        // The body's death without the entity's notices, which stay silent as the hero is marked dead.
        BodyDeathSteps();
        if (PlayerDieManager* deaths = PlayerDieManager::Instance()) deaths->OnPlayerDie();
    }
    if (IsTransformer)
        if (Vehicle::ITransformerForm* transformer = TransformerOf(*this)) transformer->DeInit();
}

void Player::OnDieSpecific() {
    // Unlike other bodies the hero's object is never given back to the pool.
    Engine::SceneObject* ragdoll = currentRagdoll.get();
    if (!ragdoll) {
        ReplaceOnRagdoll(false, IsSwiming);
        return;
    }
    if (Game::RagdollWakeUper* wakeUper = ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true)) {
        wakeUper->DeInitRagdoll(true, false, false);
        // He lies dead where he fell, and the camera says so.
        FollowRagdollWithCamera(false);
    }
}

void Player::ResetRagdoll() {
    Engine::SceneObject* ragdoll = currentRagdoll.get();
    if (!ragdoll) return;
    if (Game::RagdollWakeUper* wakeUper = ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true))
        wakeUper->DeInitRagdoll(Dead, false, true);
    // A ragdoll that will not get up has no episode to end; it goes all the same.
    if (currentRagdoll) ClearCurrentRagdoll();
}

void Player::Resurrect() {
    HitEntity::Resurrect();
    ClearCurrentRagdoll();
    StopAllRoutines();
    MoveToCar = false;

    gameObject().SetActive(true);
    transform().SetParent(nullptr);
    if (Engine::Collider* own = collider.get()) own->SetEnabled(true);
    if (Engine::Rigidbody* body = rigidbody.get()) {
        body->isKinematic = false;
        body->SetVelocity(Engine::Vector3(0.f));
    }
    if (Game::CharacterSensor* sensor = CharacterSensor.get()) sensor->gameObject().SetActive(true);
    SetEnabled(true);

    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    AnimationController* anim = animController.get();
    Engine::Animator* animator = anim && anim->MainAnimator ? anim->MainAnimator.get()
                                                            : GetComponentInChildren<Engine::Animator>(true);
    if (animator) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
    if (anim) {
        anim->SetEnabled(true);
        if (RopeNamespace::Rope* rope = anim->rope.get()) rope->Disable();
        anim->Reset();
        anim->ClimbEnd();
    }

    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->SetCameraTarget(&gameObject());
        cameras->ResetCameraMode();
        if (CameraModeInterface* start = cameras->ActivateModeOnStart.get()) start->SetCameraConfigMode("Default");
        if (CameraMode* current = cameras->GetCurrentCameraMode()) current->Reset();
    }
    if (MiniMap* map = MiniMap::Instance()) map->SetTarget(&gameObject());
    if (TrafficManager::InstanceExists()) TrafficManager::Instance().ResetTransformersSpawnTime();

    ResetMoveState();
    ResetControlsPanel();
    if (anim) {
        if (Game::SurfaceSensor* sensor = anim->SurfaceSensor.get()) sensor->Reset();
        anim->ResetCollisionNormal();
    }
    if (IsTransformer) {
        if (Vehicle::ITransformerForm* transformer = TransformerOf(*this))
            transformer->Init(Vehicle::TransformerForm::Robot);
        if (anim) anim->ExitAnimEnd();
    }
}

void Player::ReplaceOnRagdoll(bool canWakeUp, Engine::SceneObject*& initRagdoll, bool isDrowning) {
    StopSprintShake();
    const AnimationController* anim = animController.get();
    if (!anim || !anim->KeepFlyingAfterRagdoll) ResetMoveState();
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

} // namespace Game
