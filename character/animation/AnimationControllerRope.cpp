// The rope: shooting, rope flight to a wall, dragging things to the hero, and the rope buttons.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/RagdollWakeUper.h"
#include "character/interaction/TargetManager.h"
#include "character/powers/Rope.h"
#include "core/audio/PointSoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "world/PseudoDynamicObject.h"

namespace Game {

using Engine::Vector3;
namespace Math = Engine::Math;

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }
// The range test comes first because shifting a 32-bit value by a negative count or by 32 or more
// is undefined. A mask of 0x300 holds layers 8 and 9, so layer 9 passes and layer 10 does not.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

void Show(const Engine::Ref<Engine::SceneObject>& button, bool shown) {
    if (Engine::SceneObject* b = button.get(); b && b->activeSelf() != shown) b->SetActive(shown);
}

// Reused by every shot: the rope is the hero's alone and runs on the main thread.
std::vector<Engine::RaycastHit>& ShotHits() {
    // Static, so the vector keeps its capacity between shots. The returned reference is shared,
    // and a second shot overwrites the hits of the first.
    static std::vector<Engine::RaycastHit> hits;
    return hits;
}

} // namespace

// Turns distance into pull strength. 10 m gives 10 - 1 - 1 = 8, the peak is 24 at 50 m, and below
// about 1 m the result is 0, so a target next to the hero gets no pull.
float AnimationController::ForceScale(float distance) {
    // Beyond about 99 m the curve turns negative and would fling the target away from the hero.
    return std::max(0.f, distance - 0.01f * distance * distance - 1.f);
}

bool AnimationController::RopeCooldownPassed() const {
    return Now() - cooldownStartTime > cooldownTime;
}

void AnimationController::AddImpulse(const Vector3& impulse) {
    // The working velocity is written to the body at the end of the step and would undo an impulse given
    // to the body directly.
    const Engine::Rigidbody* rb = rbody.get();
    // Dividing by the mass turns the impulse into a speed change: 800 on a mass of 80 adds 10.
    // Without a body or with zero mass the call does nothing.
    if (rb && rb->mass > 0.f) velocity += impulse / rb->mass;
}

// Runs one step of the rope. ropeState picks the stage, and ropeIsActive tells whether a shot is
// in progress. A new shot sets ropeIsActive and reaches the Default case in the same call, where
// ShootRope either starts a stage or ends the shot.
void AnimationController::HandleRopeStage() {
    if (!_gliding)
        if (Engine::SceneObject* model = CharacterModel.get()) model->transform().SetLocalRotation(Math::Identity());
    // Code that ends the rope by clearing only ropeIsActive is covered here, so a stale stage
    // cannot resume with the next shot.
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    // The flight camera is shared by gliding and rope flight, and landing or reaching a wall ends
    // it for both.
    if (flyCameraEnabled && (AnimOnGround || animState == AnimState::WallClimb)) {
        if (CameraManager* cameras = CameraManager::Instance()) {
            cameras->ResetCameraMode();
            if (hasWall())
                if (CameraMode* mode = cameras->GetCurrentCameraMode()) mode->SetCameraConfigMode("WallClimb");
        }
        flyCameraEnabled = false;
    }
    HideShowButtons();
    const bool shot = input.shootRope && RopeCooldownPassed();
    if (!ropeIsActive) {
        if (!shot) return;
        if (animState == AnimState::WallClimb) JumpOffTheWall();
        ropeIsActive = true;
    }
    switch (ropeState) {
    case RopeShootState::FlyStarting: RopeFlyStart(); break;
    case RopeShootState::DragStarting: Drag(); break;
    case RopeShootState::Flying: RopeFlying(); break;
    case RopeShootState::Default:
        if (input.shootRope) ShootRope();
        break;
    }
}

// A new shot has to wait until the drag or miss animation has left the base layer. Without an
// animator there is nothing to wait for.
bool AnimationController::RopeAnimationsFinished() const {
    const Engine::Animator* a = MainAnimator.get();
    if (!a) return true;
    const Engine::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(BaseLayer);
    return !state.IsName("RopeDrag") && !state.IsName("Fail");
}

void AnimationController::RopeFlyReshoot() {
    ropeState = RopeShootState::Default;
    ShootRope();
}

void AnimationController::PlayRopeSound() const {
    if (PointSoundManager* sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(transform().position(), TypeOfSound::RopeShoot);
}

// Casts one ray from the camera and lets the first hit that matters decide: a climbable wall
// starts a flight, a draggable object starts a drag, and anything else is a miss.
void AnimationController::ShootRope() {
    if (!RopeAnimationsFinished()) {
        EndRopeShot();
        return;
    }
    if (!RopeCooldownPassed()) return;
    // The cooldown starts before the result is known, so a miss costs it too. Stamina is charged
    // only when a stage begins.
    cooldownStartTime = Now();

    CameraManager* cameras = CameraManager::Instance();
    const Engine::Camera* cam = cameras ? cameras->RigCamera.get() : nullptr;
    if (!cam) {
        EndRopeShot();
        return;
    }
    const TargetManager* targets = TargetManager::Instance();
    const Engine::Vector2 aim = targets ? targets->RopeAimPosition() : Engine::Vector2(0.f);
    const Engine::Ray ray = targets ? cam->ScreenPointToRay(Vector3(aim.x, aim.y, 0.f))
                                    : cam->ViewportPointToRay(Vector3(0.5f, 0.5f, 0.f));
    const Vector3 dir = Math::Normalized(ray.direction);
    // The reach keeps the horizontal distance at maxRopeXZDistance whatever the elevation.
    const float flat = std::sqrt(std::max(0.f, 1.f - dir.y * dir.y));
    // With a maxRopeXZDistance of 50 and dir.y of 0.6, flat is 0.8 and the reach is 62.5. A nearly
    // vertical ray has almost no horizontal part, so it gets an unlimited reach instead of a
    // division by about zero.
    const float reach = flat > 1e-4f ? maxRopeXZDistance / flat : Engine::Physics::kInfinity;

    std::vector<Engine::RaycastHit>& hits = ShotHits();
    Engine::Physics::RaycastAll(ray.origin, dir, hits, reach, WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask,
                                Engine::QueryTriggerInteraction::Ignore);
    // The loop below stops at the first deciding hit, so its outcome depends on this order.
    std::sort(hits.begin(), hits.end(), rayHitComparer);

    const Vector3 flatDir = Math::Normalized(Vector3(dir.x, 0.f, dir.z));
    // Straight up or down leaves no horizontal direction, and the hero then keeps his rotation.
    if (flatDir != Vector3(0.f)) transform().SetRotation(Math::LookRotation(flatDir, Math::Up));

    RopeNamespace::Rope* r = rope.get();
    for (const Engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        Engine::SceneObject& hitObject = hit.collider->gameObject();
        const int layer = hitObject.layer();
        // A blocking layer ends the search, so nothing behind it can be hit and the shot counts as
        // a miss.
        if (InMask(DoNotShootThroughThisLayerMask, layer)) break;
        if (hitObject.CompareTag("Player") || hit.distance <= kRopeMinHitDistance) continue;
        target = hit;
        targetObject = hit.transform ? &hit.transform->gameObject() : &hitObject;
        if (!IsSuperFlying && InMask(WallsLayerMask, layer) && IsClimbAngle(hit.normal) && EnableClimbWalls) {
            // target is a copy of the hit, so only the flight's destination moves by targetOffset.
            // The rope is still drawn to the real hit point.
            target.point -= targetOffset;
            if (r) r->ShootTarget(hit.point, ropeExpandTime, ropeStraighteningTime, false);
            BeginRopeFlyStage();
            PlayRopeSound();
            return;
        }
        if (InMask(DragLayerMask, layer) && animState != AnimState::WallClimb && !_gliding) {
            PlayRopeSound();
            // Remembers where on the object the rope struck, because the object may move before
            // Drag pulls at that spot.
            movingTargetOffset = hit.point - hitObject.transform().position();
            if (r) r->ShootMovingTarget(hitObject, movingTargetOffset, ropeExpandTime, ropeStraighteningTime, false);
            BeginDragStage();
            return;
        }
        // A hit that can be neither climbed nor dragged still stops the rope, so objects behind it
        // are not considered.
        break;
    }
    PlayRopeSound();
    if (r) r->ShootFail(dir, reach, ropeExpandTime, ropeStraighteningTime, false);
    if (AnimOnGround || IsSuperFlying)
        if (Engine::Animator* a = MainAnimator.get()) a->SetTrigger(RopeFailHash);
    EndRopeShot();
}

// Resets only the state and does not disable the rope object, so a missed rope can still play out
// its ShootFail.
void AnimationController::EndRopeShot() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

void AnimationController::SpendRopeStamina() {
    if (Game::Player* hero = player.get()) hero->stats.stamina.SetAmount(-StaminaCost);
}

// Needs the Default state, so a stage that has already begun is neither restarted nor charged
// twice.
void AnimationController::BeginRopeFlyStage() {
    if (ropeState != RopeShootState::Default) return;
    SetGravity(false);
    SpendRopeStamina();
    startTime = Now();
    ropeState = RopeShootState::FlyStarting;
    if (Engine::Animator* a = MainAnimator.get()) a->SetTrigger(ShootRopeFlyHash);
    // The hero has to leave the ground before the flight, because RopeFlying cancels as soon as
    // AnimOnGround is true.
    if (AnimOnGround) {
        velocity.y = kRopeTakeOffSpeed;
        AnimOnGround = false;
        JumpEvent.Raise();
    }
}

void AnimationController::BeginDragStage() {
    if (ropeState != RopeShootState::Default) return;
    SpendRopeStamina();
    startTime = Now();
    ropeState = RopeShootState::DragStarting;
    if (Engine::Animator* a = MainAnimator.get()) a->SetTrigger(ShootRopeDragHash);
}

void AnimationController::RopeFlyStart() {
    if (Now() - startTime <= flyStartDelay) return;
    // The hero is already at a wall, so he goes straight to climbing. The fly trigger is cleared
    // so that it cannot play later.
    if (hasWall()) {
        if (Engine::Animator* a = MainAnimator.get()) a->ResetTrigger(ShootRopeFlyHash);
        animState = AnimState::WallClimb;
        if (RopeNamespace::Rope* r = rope.get()) r->Disable();
        ropeIsActive = false;
        return;
    }
    // Both the working velocity and the body's own are cleared, so the launch impulse below starts
    // from rest and earlier motion does not bend the flight.
    velocity = Vector3(0.f);
    if (Engine::Rigidbody* rb = rbody.get()) rb->SetVelocity(Vector3(0.f));
    if (CameraManager* cameras = CameraManager::Instance()) {
        try {
            cameras->SetMode(CameraModes::Type::Fly, true);
        } catch (const std::out_of_range& e) {
            Engine::Log::Warning(e.what(), gameObject().name());
        }
    }
    flyCameraEnabled = true;
    AddImpulse(targetDirection() * ropeStartForce);
    ropeState = RopeShootState::Flying;
}

// One step of the flight: face the target, pull towards it, then test for an end. Ground, a wall
// or a jump cancels before arrival is tested, and only a flight that goes on can be replaced by a
// new shot.
void AnimationController::RopeFlying() {
    Engine::Rigidbody* rb = rbody.get();
    if (!rb) return;
    transform().LookAt(target.point);
    rb->AddForce(targetDirection() * ropeForce);
    if (Weapons::IWeaponHolder* weapons = HeroWeapons()) weapons->ActivateFists();
    const Vector3 v = rb->velocity();
    // Level with the target: no more climbing or sinking toward it.
    if (std::fabs(target.point.y - rb->position().y) < kRopeLevelBand && v.y != 0.f) velocity = Vector3(v.x, 0.f, v.z);
    if (AnimOnGround || hasWall() || input.jump) {
        RopeFlyCancel();
        return;
    }
    // The arrival distance grows with speed, so a fast hero does not jump past the target between
    // steps. At 30 m/s and a 0.02 s step he covers 0.6 m, which is multiplied by
    // kRopeArrivalSteps.
    if (targetDistance() < Math::Magnitude(v) * Engine::Time::deltaTime() * kRopeArrivalSteps) {
        RopeFlyFinish();
    } else if (input.shootRope && RopeCooldownPassed()) {
        // ShootRope can start a new stage only from Default, so the state is reset first.
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

void AnimationController::RopeFlyFinish() {
    velocity = Vector3(0.f);
    if (Engine::Rigidbody* rb = rbody.get()) rb->SetVelocity(Vector3(0.f));
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    ropeIsActive = false;
    // Places the hero kRopeWallGap out from the wall, facing it. A wall normal of (0, 0, -1) makes
    // him look along +Z.
    transform().SetPositionAndRotation(target.point + target.normal * kRopeWallGap,
                                       Math::LookRotation(-target.normal, Math::Up));
    if (RopeNamespace::Rope* r = rope.get()) r->Disable();
}

void AnimationController::RopeFlyCancel() {
    if (Engine::Rigidbody* rb = rbody.get()) {
        // RopeFlying tilts the hero towards the target, so the heading is flattened to set him
        // upright again. If he points straight up or down there is no heading to keep, and the
        // rotation stays.
        Vector3 f = rb->rotation() * Math::Forward;
        f.y = 0.f;
        f = Math::Normalized(f);
        if (f != Vector3(0.f)) transform().SetRotation(Math::LookRotation(f, Math::Up));
    }
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (RopeNamespace::Rope* r = rope.get()) r->Disable();
}

// After dragDelay the rope is finished before the target is examined, so each return below leaves
// the hero free to shoot again. The target may have been destroyed during the delay.
void AnimationController::Drag() {
    if (Now() - startTime <= dragDelay) return;
    if (RopeNamespace::Rope* r = rope.get()) r->Decrease();
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
    Engine::SceneObject* object = targetObject.get();
    if (!object) return;

    if (auto* prop = object->GetComponent<GlobalComponent::PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic(Vector3(0.f), Vector3(0.f));
        // The pull points from the target back to the hero, with an upward part to lift it.
        // VelocityChange ignores mass, so at 10 m light and heavy props alike get 8 towards him.
        if (Engine::Rigidbody* body = prop->Body())
            body->AddForceAtPosition(-targetDirection() * ForceScale(targetDistance()) +
                                         Math::Up * dragVerticalSpeedComponent,
                                     target.point, Engine::ForceMode::VelocityChange);
        return;
    }
    if (Human* human = object->GetComponent<Human>()) {
        Engine::SceneObject* ragdoll = nullptr;
        human->ReplaceOnRagdoll(true, ragdoll, false);
        if (ragdoll)
            if (Engine::Rigidbody* body = ragdoll->GetComponentInChildren<Engine::Rigidbody>())
                Push(*body, kDragBodyMultiplier, kDragBodyMultiplier, Vector3(0.f));
        return;
    }
    Engine::Rigidbody* own = object->GetComponent<Engine::Rigidbody>();
    if (own && object->layer() == SmallDynamicLH) {
        // A ragdoll part: the pull goes to the ragdoll's hips.
        Engine::Transform* node = &object->transform();
        // The climb is bounded and also stops at the root. If the node it ends on has no body, the
        // part that was hit is pushed instead.
        for (int i = 0; i < kHipsSearchSteps && node->gameObject().name() != "hips" && node->parent(); ++i)
            node = node->parent();
        const Vector3 offset = node->position() - own->position();
        Engine::Rigidbody* pushed = own;
        if (Engine::Rigidbody* hips = node->gameObject().GetComponent<Engine::Rigidbody>()) {
            if (RagdollWakeUper* wakeUp = node->gameObject().GetComponentInChildren<RagdollWakeUper>(true);
                wakeUp && wakeUp->CurrentState != RagdollState::Ragdolled)
                wakeUp->SetRagdollWakeUpStatus(false);
            pushed = hips;
        }
        Push(*pushed, kDragBodyMultiplier, kDragBodyMultiplier, offset);
        return;
    }
    if (Engine::Rigidbody* body = object->GetComponentInParent<Engine::Rigidbody>())
        Push(*body, kDragVehicleDirection, kDragVehicleUp, movingTargetOffset);
}

void AnimationController::Push(Engine::Rigidbody& body, float directionMultiplier, float upMultiplier,
                               const Vector3& offset) {
    // Clears earlier motion so that the pull alone sets the speed. At 50 m the part towards the
    // hero is 24 * directionMultiplier.
    body.SetVelocity(Vector3(0.f));
    const Vector3 force = -targetDirection() * ForceScale(targetDistance()) * directionMultiplier +
                          Math::Up * dragVerticalSpeedComponent * upMultiplier;
    body.AddForceAtPosition(force, body.position() + offset, Engine::ForceMode::VelocityChange);
}

// The rope buttons need enough stamina and a state other than MoveAim. They disappear at once but
// come back only after kRopeButtonDelay, and hiding them restarts that delay.
void AnimationController::HideShowButtons() {
    Show(SprintButton, !(ropeIsActive || animState == AnimState::WallClimb));
    const Game::Player* hero = player.get();
    const float stamina = hero ? hero->stats.stamina.Current : 0.f;
    if (stamina >= StaminaCost && animState != AnimState::MoveAim) {
        for (const Engine::Ref<Engine::SceneObject>& button : ShootRopeButtons)
            ActivateObjectWithDelay(button, kRopeButtonDelay);
        return;
    }
    for (const Engine::Ref<Engine::SceneObject>& button : ShootRopeButtons) Show(button, false);
    activateTimer = 0.f;
}

void AnimationController::ActivateObjectWithDelay(const Engine::Ref<Engine::SceneObject>& button, float delay) {
    Engine::SceneObject* b = button.get();
    if (!b || b->activeSelf()) return;
    // Counts only while a button is hidden. With one hidden button, a delay of 0.5 s and a 0.02 s
    // step, it appears after about 25 calls.
    if (activateTimer < delay) activateTimer += Engine::Time::fixedDeltaTime();
    if (activateTimer >= delay) {
        b->SetActive(true);
        activateTimer = 0.f;
    }
}

// The hero may touch a different wall from the one he aimed at, so the real contact replaces the
// target before RopeFlyFinish uses it to place him. A surface that is too steep or too flat to
// climb ends the flight instead.
void AnimationController::RopeWallContact(const Engine::Collision& collision) {
    if (ropeState != RopeShootState::Flying || !collision.gameObject || collision.contacts.empty()) return;
    if (!InMask(WallsLayerMask, collision.gameObject->layer())) return;
    target.point = collision.contacts.front().point;
    target.normal = collision.contacts.front().normal;
    if (IsClimbAngle(target.normal))
        RopeFlyFinish();
    else
        RopeFlyCancel();
}

} // namespace Game
