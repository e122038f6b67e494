/*
 * Carries a fallen body from lying to standing and gives control back to its character, or settles
 * the ragdoll when the character dies. Init ties the object to one ragdoll and one character and
 * starts it as Ragdolled. Once the status reports rest, the bones turn kinematic and OnAfterFrame
 * blends the lying pose into the get-up animation; the state then becomes Animated and a delayed
 * routine ends the episode. A hit during that last wait can drop an NPC back to Ragdolled. Both
 * endings go through DeInitRagdoll, which finishes by returning this object to the pool.
 */
#include "character/body/RagdollWakeUper.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/Human.h"
#include "character/body/RagdollDrowning.h"
#include "character/body/RagdollMark.h"
#include "character/body/RagdollStatus.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "npc/HumanoidStatusNPC.h"

namespace Game {

namespace {

float Now() {
    return static_cast<float>(Engine::Time::time());
}

Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.f;
    return v;
}

} // namespace

void RagdollWakeUper::OnCreate() {
    BigDynamicLayerNumber = Engine::Layers::NameToLayer("BigDynamic");
}

// Asks the animator's skeleton first. Bones other than the hips have no fallback, so callers must
// cope with null.
Engine::Transform* RagdollWakeUper::Bone(Engine::HumanBone bone) const {
    const Engine::Animator* animator = anim.get();
    if (Engine::Transform* t = animator ? animator->GetBoneTransform(bone) : nullptr) return t;
    // A ragdoll without a skeleton description still has its hips by the one naming rule.
    if (bone == Engine::HumanBone::Hips)
        if (const Engine::SceneObject* root = rootTransform.get()) return Human::FindHipsBone(*root);
    return nullptr;
}

void RagdollWakeUper::Init(Engine::SceneObject& rootObject, float maxHp, float currentHp,
                           const Game::Defence& newDefence, Game::Faction newFaction) {
    anim = GetComponentInParent<Engine::Animator>();
    if (Engine::Animator* animator = anim.get()) {
        // Loaded once and kept for later episodes. A failed load is logged and tried again at the
        // next Init; the animator then keeps the controller it has.
        if (!wakeUpController && !WakeUpAnimController.empty()) {
            try {
                wakeUpController = Engine::AnimatorController::Load(WakeUpAnimController);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("WakeUpAnimController: ") + e.what(), gameObject().name());
            }
        }
        if (wakeUpController) animator->SetController(wakeUpController);
        animator->Rebind();
        // Left off while the body lies, so that physics moves the bones and the animation does
        // not.
        animator->SetEnabled(false);
        rootTransform = &animator->gameObject();
    } else {
        rootTransform = &transform().root().gameObject();
    }

    // This is the character's object; the ragdoll's own root is rootTransform. The two must not be
    // mixed up: the status below is given the ragdoll's.
    mainObject = &rootObject;
    mainHitEntity = rootObject.GetComponent<HitEntity>();
    mainHuman = dynamic_cast<Human*>(mainHitEntity.get());
    humanoidNPC = dynamic_cast<HumanoidStatusNPC*>(mainHitEntity.get());
    // A pooled wake-up object serves any kind of character: nothing carries over from the last one.
    ragDollDestroyTime = 0.f;
    if (const Human* human = mainHuman.get())
        ragDollDestroyTime = human->DestroyTime;
    else if (const HumanoidStatusNPC* npc = humanoidNPC.get())
        ragDollDestroyTime = npc->RagdollDestroyTime;
    CurrentState = RagdollState::Ragdolled;

    Engine::SceneObject& root = *rootTransform;
    bones.clear();
    for (Engine::Rigidbody* body : root.GetComponentsInChildren<Engine::Rigidbody>(true))
        bones.emplace_back(body);
    // A ragdoll reused from an earlier episode may have been left getting up.
    SetBonesKinematic(false);

    rdStatus = GetComponent<RagdollStatus>();
    if (RagdollStatus* status = rdStatus.get()) {
        status->Init(maxHp, currentHp, newDefence, root, newFaction);
        // Comes after the status's Init, because the rest test looks at the receivers made there,
        // and a status without them would count as at rest.
        status->CheckWakeUpAbility();
    }
    knockdownTime = Now();

    // Depth-first in the engine's order: parents before their children, as the blend needs them.
    bodyParts.clear();
    auto visit = [&](auto&& self, Engine::Transform& t) -> void {
        // A tagged node is left out of the blend, but its children are still visited.
        if (!t.gameObject().CompareTag(kUntweakableTag)) bodyParts.push_back({&t.gameObject(), {}, {}});
        for (Engine::Transform* child : t.children())
            self(self, *child);
    };
    visit(visit, root.transform());
}

// Kinematic bones can be posed by the animation; the others belong to physics. A released body is
// woken as well, since a sleeping one could stay hanging where the animation left it.
void RagdollWakeUper::SetBonesKinematic(bool kinematic) {
    for (const Engine::Ref<Engine::Rigidbody>& ref : bones)
        if (Engine::Rigidbody* body = ref.get()) {
            body->isKinematic = kinematic;
            if (!kinematic) body->WakeUp();
        }
}

// Each direction starts from a single state: getting up from Ragdolled, falling back from
// Animated. Other calls do nothing, so a hit while the blend runs does not interrupt it.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    Engine::Animator* animator = anim.get();
    if (!wakeUp) {
        if (CurrentState != RagdollState::Animated) return;
        // Cancels the hand-back waiting for the get-up animation to end.
        StopAllRoutines();
        if (RagdollStatus* status = rdStatus.get()) status->CheckWakeUpAbility();
        if (animator) animator->SetEnabled(false);
        SetBonesKinematic(false);
        CurrentState = RagdollState::Ragdolled;
        return;
    }
    if (CurrentState != RagdollState::Ragdolled) return;
    rdEndTime = Now();
    if (animator) animator->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    SetBonesKinematic(true);
    // World poses are kept as the starting point of the blend; from here on the animator
    // overwrites the bones.
    for (BodyPart& part : bodyParts)
        if (Engine::SceneObject* node = part.Transform.get()) {
            part.StoredRotation = node->transform().rotation();
            part.StoredPosition = node->transform().position();
        }
    // Where the ragdoll lies, before the animation has posed anything.
    const Engine::Transform* leftToes = Bone(Engine::HumanBone::LeftToes);
    const Engine::Transform* rightToes = Bone(Engine::HumanBone::RightToes);
    if (leftToes && rightToes) rdFeetPosition = 0.5f * (leftToes->position() + rightToes->position());
    if (const Engine::Transform* head = Bone(Engine::HumanBone::Head)) rdHeadPosition = head->position();
    const Engine::Transform* hips = Bone(Engine::HumanBone::Hips);
    if (hips) rdHipPosition = hips->position();
    // The hips' forward axis points out of the belly, so when it points upward the body lies on
    // its back. Without hips the body is taken to lie on its chest.
    const bool onBack = hips && hips->forward().y > 0.f;
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    if (animator) animator->SetBool(onBack ? kFromBackParameter : kFromChestParameter, true);
    // Restarts the wait that TryWakeup measures before it lets the hero struggle.
    knockdownTime = Now();
}

void RagdollWakeUper::OnAfterFrame() {
    if (CurrentState != RagdollState::BlendToAnim) return;
    const float now = Now();
    if (now <= rdEndTime + getUpTransTime) PlaceRootUnderRagdoll();
    // Stays at 1 through the transition time, then falls evenly to 0 over BlendTime. If BlendTime
    // were 0.5, a quarter of a second after the transition would give 1 - 0.25 / 0.5 = 0.5.
    const float weight = Engine::Math::Clamp01(1.f - (now - rdEndTime - getUpTransTime) / BlendTime);
    BlendPose(weight);
    if (weight > 0.f) return;

    Engine::Transform& root = rootTransform->transform();
    // Keeps the heading and drops any tilt, so the character does not take over a leaning root.
    root.SetEulerAngles(Engine::Vector3(0.f, root.eulerAngles().y, 0.f));
    if (Engine::Animator* animator = anim.get()) {
        animator->SetBool(kFromBackParameter, false);
        animator->SetBool(kFromChestParameter, false);
    }
    CurrentState = RagdollState::Animated;
    // The wait starts when the blend is over, not when the animation began.
    StartRoutine(ReplaceOnNpcWithDelay(currentReplaceTime));
}

void RagdollWakeUper::PlaceRootUnderRagdoll() {
    const Engine::Transform* animatedHips = Bone(Engine::HumanBone::Hips);
    if (!animatedHips || !rootTransform) return;
    Engine::Transform& root = rootTransform->transform();
    // Shifts the root by as much as the animated hips miss the place where the ragdoll's lay: hips
    // stored at x = 4 and animated at x = 3 move the root by +1. The height is then taken from the
    // ground instead.
    const Engine::Vector3 p = root.position() + (rdHipPosition - animatedHips->position());
    root.SetPosition(Engine::Vector3(p.x, GroundHeightBelow(p, p.y), p.z));

    const Engine::Transform* head = Bone(Engine::HumanBone::Head);
    const Engine::Transform* leftFoot = Bone(Engine::HumanBone::LeftFoot);
    const Engine::Transform* rightFoot = Bone(Engine::HumanBone::RightFoot);
    if (!head || !leftFoot || !rightFoot) return;
    // The lying body's feet-to-head direction, flattened. The same direction is taken from the
    // animated pose below, and the root turns by the angle between them, so that the animation
    // starts with its head where the ragdoll's was.
    const Engine::Vector3 r = Engine::Math::Normalized(Flat(rdHeadPosition - rdFeetPosition));
    const Engine::Vector3 a = Engine::Math::Normalized(
        Flat(head->position() - 0.5f * (leftFoot->position() + rightFoot->position())));
    // A body lying straight up and down has no heading to turn to.
    if (r == Engine::Vector3(0.f) || a == Engine::Vector3(0.f)) return;
    root.SetRotation(root.rotation() * Engine::Math::FromToRotation(a, r));
}

float RagdollWakeUper::GroundHeightBelow(const Engine::Vector3& from, float fallback) const {
    // Starts one unit higher, so that ground slightly above the given point is still hit.
    Engine::Physics::RaycastAll(from + Engine::Math::Up, Engine::Math::Down, groundHits,
                                Engine::Physics::kInfinity, RayLayerMask);
    const Engine::Transform& root = rootTransform->transform();
    float ground = kNoGround;
    bool found = false;
    for (const Engine::RaycastHit& hit : groundHits) {
        // The ragdoll's own colliders are skipped, or the body would be stood on top of itself.
        if (hit.transform && hit.transform->IsChildOf(root)) continue;
        // Takes the highest hit whatever order they arrive in: hits at 0 and 1.2 give 1.2.
        if (!found || hit.point.y > ground) ground = hit.point.y;
        found = true;
    }
    // Over water or a vehicle nothing admits: the body stands where its hips put it, not in the abyss.
    return found ? ground : fallback;
}

// A weight of 1 shows the stored lying pose and 0 the pure animation. The root is left out because
// PlaceRootUnderRagdoll moves it.
void RagdollWakeUper::BlendPose(float weight) {
    const Engine::Transform* animatedHips = Bone(Engine::HumanBone::Hips);
    const Engine::SceneObject* root = rootTransform.get();
    for (const BodyPart& part : bodyParts) {
        Engine::SceneObject* node = part.Transform.get();
        if (!node || node == root) continue;
        Engine::Transform& t = node->transform();
        // The hips alone are moved; the other bones just turn, which keeps their distances to
        // their parents.
        if (&t == animatedHips) t.SetPosition(Engine::Math::Lerp(t.position(), part.StoredPosition, weight));
        // These are world rotations, so parents have to come first in the list: turning a parent
        // after its child would carry the child away from the rotation just set.
        t.SetRotation(Engine::Math::Slerp(t.rotation(), part.StoredRotation, weight));
    }
}

Engine::Routine RagdollWakeUper::ReplaceOnNpcWithDelay(float time) {
    co_await Engine::WaitSeconds{time};
    // Ends the episode with the character alive. Falling back to Ragdolled stops this routine
    // before it gets here.
    DeInitRagdoll(false, true, false);
}

// Called by the status after each failed rest test, and does something for the hero alone. Once
// ForceWakeupTime has passed since the last knock-down, it pushes nearby bodies away, costs him
// some health and now and then loosens his limbs.
void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer()) return;
    const float now = Now();
    if (now <= knockdownTime + ForceWakeupTime) return;
    const Engine::Vector3 at = transform().position();
    // An unknown layer gives a negative number, which must not reach the shift below. Layer 10,
    // for example, would give the mask 1024.
    if (BigDynamicLayerNumber >= 0) {
        std::vector<Engine::Collider*> near;
        Engine::Physics::OverlapSphere(at, PushRigidbodiesRadius, near, 1u << BigDynamicLayerNumber);
        for (Engine::Collider* collider : near)
            if (Engine::Rigidbody* body = collider->gameObject().GetComponentInParent<Engine::Rigidbody>())
                body->AddExplosionForce(PushForce, at, PushRigidbodiesRadius);
    }
    // Goes in as a hit without an owner, so it takes the same path as other damage and reaches the
    // hero through OnHealthChange.
    if (RagdollStatus* status = rdStatus.get())
        status->OnHit(DamageType::Instant, nullptr, PeriodicDamage, at, Engine::Vector3(0.f), 0.f, false);
    if (now > resistTime + ResistTimeout) {
        // Loosened halfway to the rest pose, a body wedged under something slips free.
        for (const BodyPart& part : bodyParts)
            if (Engine::SceneObject* node = part.Transform.get())
                if (node->GetComponent<Engine::Rigidbody>()) {
                    Engine::Transform& t = node->transform();
                    t.SetLocalRotation(
                        Engine::Math::Slerp(t.localRotation(), Engine::Math::Identity(), kLoosenFraction));
                }
        // Holds off the next loosening until ResistTimeout has passed, while the push and the
        // damage repeat at every call.
        resistTime = now;
    }
}

void RagdollWakeUper::OnHealthChange(float amount) {
    if (Player* hero = dynamic_cast<Player*>(mainHitEntity.get())) {
        // The raw damage: the hero's defences already worked on the ragdoll's share.
        hero->Health.Change(-amount);
        return;
    }
    // Other characters are knocked down again if the get-up animation was playing; in the other
    // states this changes nothing.
    SetRagdollWakeUpStatus(false);
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (!humanoidNPC) return;
    // Calls off a get-up animation under way, since the lift works through forces and kinematic
    // bones do not respond to them.
    SetRagdollWakeUpStatus(false);
    Engine::Transform* hips = Bone(Engine::HumanBone::Hips);
    if (!hips) return;
    RagdollDrowning* floating = hips->gameObject().GetComponent<RagdollDrowning>();
    if (!floating) floating = hips->gameObject().AddComponent<RagdollDrowning>();
    floating_ = floating;
    // Ties the floating component to this object's stay outside the pool: when it goes back,
    // DestroyFloating removes the component from the hips.
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(&gameObject(),
                                                     PoolEvent(this, &RagdollWakeUper::DestroyFloating));
    // Despite its name the value is used as the world height of the water surface, not as a
    // distance below it.
    floating->Init(hips, waterDepth);
}

void RagdollWakeUper::DestroyFloating(Engine::SceneObject& /*wakeUpObject*/) {
    if (RagdollDrowning* floating = floating_.get()) floating->scene().Destroy(floating);
    floating_ = nullptr;
}

// Takes the get-up controller off a ragdoll on its way back to the pool, so that its next user
// does not start with it.
void RagdollWakeUper::ForgetGetUp(Engine::SceneObject& ragdoll) {
    if (auto* animator = ragdoll.GetComponent<Engine::Animator>()) animator->SetController(nullptr);
}

void RagdollWakeUper::PlaceEntityToRagdollPlace() {
    Engine::SceneObject* character = mainObject.get();
    const Engine::Transform* hips = Bone(Engine::HumanBone::Hips);
    if (character && hips) character->transform().SetPosition(hips->position());
}

void RagdollWakeUper::SetupRagdollMark(Engine::SceneObject& objectForAttaching) {
    if (!objectForAttaching.GetComponent<RagdollMark>()) objectForAttaching.AddComponent<RagdollMark>();
}

// The single way out of an episode. mainObjectDead chooses between leaving a corpse and standing
// the character up, callOnDieEvent matters just for the corpse, and instantly places a living
// character at the hips instead of the root.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    Engine::SceneObject* character = mainObject.get();
    // mainObject is cleared at the end, so a second call for the same episode stops here.
    if (!character) return;
    Engine::SceneObject* root = rootTransform.get();
    const Engine::Transform* hips = Bone(Engine::HumanBone::Hips);
    // While the body lies, physics moves the bones and may leave the root behind, so the hips tell
    // where it is. After a finished get-up the root has been set under the body and is the better
    // place. The rotation comes from the root in both cases.
    const Engine::Transform* anchor = (mainObjectDead || instantly) && hips ? hips
                                      : root                                ? &root->transform()
                                                                            : nullptr;
    if (anchor && root)
        character->transform().SetPositionAndRotation(anchor->position(), root->transform().rotation());

    if (Engine::Animator* animator = anim.get()) animator->SetEnabled(false);
    // A ragdoll left getting up falls as it is.
    SetBonesKinematic(false);
    if (root && PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(root, PoolEvent(this, &RagdollWakeUper::ForgetGetUp));
    // Leaves the status's health untouched, which EndEpisodeOnFeet still reads.
    if (RagdollStatus* status = rdStatus.get()) status->DeInit();

    if (mainObjectDead) {
        if (callOnDieEvent)
            if (HitEntity* entity = mainHitEntity.get()) entity->OnDieEventCaller();
        // With a time of 0 no removal is planned here. A Human is given a moment in time, for
        // example 100 + 8 = 108, while other characters' ragdolls go to the pool with the delay
        // itself.
        if (ragDollDestroyTime > 0.f) {
            if (Human* human = mainHuman.get())
                human->SetDestroyRagdollTime(Now() + ragDollDestroyTime);
            else if (root && PoolManager::InstanceExists())
                PoolManager::Instance().ReturnToPoolWithDelay(root, ragDollDestroyTime);
        }
    } else {
        // Has to run before mainObject is cleared, because it switches that object on.
        EndEpisodeOnFeet();
    }

    mainObject = nullptr;
    if (Engine::Transform* parent = transform().parent()) SetupRagdollMark(parent->gameObject());
    // Kept last: from here on the object may be handed out for another body.
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&gameObject());
}

// Expects a live mainObject, which DeInitRagdoll has checked. For the hero, the status's health
// replaces the figure that OnHealthChange kept running.
void RagdollWakeUper::EndEpisodeOnFeet() {
    Engine::SceneObject* character = mainObject.get();
    // What the body took while it lay carries over.
    if (HitEntity* entity = mainHitEntity.get())
        if (const RagdollStatus* status = rdStatus.get()) entity->Health.Current = status->Health.Current;
    if (Human* human = mainHuman.get()) {
        human->ClearCurrentRagdoll();
        if (dynamic_cast<Player*>(human)) HandBackToHero();
        human->CheckReloadOnWakeUp();
    } else if (Engine::SceneObject* root = rootTransform.get(); root && PoolManager::InstanceExists()) {
        // Without a Human to look after the ragdoll, it is returned to the pool directly.
        PoolManager::Instance().ReturnToPool(root);
    }
    // Switched on last, when position, health and control are already in place.
    character->SetActive(true);
}

// Called just for a Player, so the cast is not checked.
void RagdollWakeUper::HandBackToHero() {
    auto* hero = dynamic_cast<Player*>(mainHuman.get());
    if (CameraManager* cameras = CameraManager::Instance()) {
        CameraModeInterface* start = cameras->ActivateModeOnStart.get();
        // The camera mode is reset unless it is already the one set to start with; with no
        // starting mode set, it is reset as well.
        if (!start || cameras->GetCurrentCameraMode() != start->AsMode()) cameras->ResetCameraMode();
        cameras->SetCameraTarget(&hero->gameObject());
        if (CameraMode* mode = cameras->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
    }
    hero->ResetRotation();
    hero->SetEnabled(true);
    if (PlayerManager* players = PlayerManager::Instance())
        if (AnimationController* controller = players->AnimationController.get())
            controller->ResetCollisionNormal();
}

} // namespace Game
