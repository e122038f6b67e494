// The ragdoll that stands in for the body while it lies, and its clearing away.
#include <stdexcept>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "character/animation/AnimationController.h"
#include "character/body/Human.h"
#include "character/body/RagdollDrowning.h"
#include "character/body/RagdollPose.h"
#include "character/body/RagdollWakeUper.h"
#include "character/player/PlayerDieManager.h"
#include "character/player/PlayerManager.h"
#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBone.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "vehicles/TransformerForm.h"

namespace Game {

// An unset Transformer and a component that doesn't implement the interface both make the cast
// null, and both count as not being in car form.
bool Human::TransformerInCarForm() const {
    auto* form = dynamic_cast<const Vehicle::ITransformerForm*>(Transformer.get());
    return form && form->CurrentForm() == Vehicle::TransformerForm::Car;
}

// A transformer never takes a wakeable ragdoll through here, and takes none at all while in car
// form. Other bodies go straight on to the main variant, and the ragdoll it reports is dropped.
void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer && (canWakeUp || TransformerInCarForm())) return;
    Engine::SceneObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

// Car form doesn't stop a final fall here, unlike in the overload without a force. The impulse is
// applied after the main variant has posed and activated the ragdoll, so it comes on top of the
// velocity the bones took from the last hit.
void Human::ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    Engine::SceneObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    if (!ragdoll) return;
    if (Engine::Transform* pushed = RagdollPushHips(*ragdoll))
        if (auto* body = pushed->gameObject().GetComponent<Engine::Rigidbody>())
            body->AddForce(forceVector, Engine::ForceMode::Impulse);
}

// The steps depend on their order: the ragdoll is chosen and stored in currentRagdoll, posed from
// the model, shown, and only then is the body hidden. The camera step reads currentRagdoll, so it
// can't come before the choice. A null initRagdoll tells the caller that nothing was replaced.
void Human::ReplaceOnRagdoll(bool canWakeUp, Engine::SceneObject*& initRagdoll, bool isDrowning) {
    initRagdoll = nullptr;
    // Only a final fall picks a ragdoll by the type of the last damage. A wakeable fall, or any
    // fall of a transformer, leaves specificRagdoll as it was set before.
    if (!canWakeUp && !IsTransformer) {
        PlayerDieManager* deaths = PlayerDieManager::Instance();
        specificRagdoll = deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr;
    }

    // A ragdoll already in use comes first, then a pooled one made from specificRagdoll, and last
    // the one the player manager holds.
    Engine::SceneObject* ragdoll = currentRagdoll.get();
    if (!ragdoll && specificRagdoll) ragdoll = PoolManager::Instance().GetFromPool(*specificRagdoll);
    if (!ragdoll)
        if (PlayerManager* players = PlayerManager::Instance()) ragdoll = players->PlayerRagdoll();
    // Nothing to fall into: the body stays as it is.
    if (!ragdoll) return;
    currentRagdoll = ragdoll;

    Engine::Transform& body = transform();
    ragdoll->transform().SetPositionAndRotation(body.position(), body.rotation());

    // The cap is written back to LastDamage, so later readers see it too. With damage 50 the value
    // becomes 35 and the bones get 7 times LastHitVector; with damage 10 nothing is capped and
    // they get 2 times.
    if (LastDamage > VelocityTreshold) LastDamage = VelocityTreshold;
    velocityDamage = LastHitVector * LastDamage / VelocityReduction;

    // The ragdoll is inactive while its nodes are moved, so it becomes active only with the full
    // pose, layer and velocity in place.
    ragdoll->SetActive(false);
    const Engine::SceneObject& model = rootModel ? *rootModel : gameObject();
    CopyTransformRecurse(model.transform(), *ragdoll);
    ragdoll->SetActive(true);
    ragdoll->transform().SetParent(body.parent());

    initRagdoll = ragdoll;
    // From here the ragdoll stands in for the body. The rest of the method still works on the
    // inactive body, and nothing in it switches the body on again.
    gameObject().SetActive(false);

    if (mainRigidbody) {
        mainRigidbody = GetComponent<Engine::Rigidbody>();
        if (mainRigidbody) mainRigidbody->SetVelocity(Engine::Vector3(0.f));
    }
    if (animController) animController->Reset();

    if (isDrowning) {
        ragdollDrowning = ragdoll->AddComponent<RagdollDrowning>();
        AnimationController* anim = animController.get();
        // The height comes from the body's own surface sensor; a body without one falls back to
        // the default surface height.
        const float surface = anim && anim->SurfaceSensor ? anim->SurfaceSensor->CurrWaterSurfaceHeight()
                                                          : WaterSensor::defaultSurfaceHeight;
        ragdollDrowning->Init(FindHipsBone(*ragdoll), surface);
    }

    if (IsHero()) FollowRagdollWithCamera(canWakeUp);

    if (canWakeUp && RagdollWakeUper) {
        // The search includes inactive children, so a ragdoll used again keeps its one wake-up
        // helper instead of gaining another at each fall. A new copy is hung at the hips with no
        // offset, so it moves with the lying body; without a hips bone it hangs at the ragdoll's
        // root.
        Game::RagdollWakeUper* wakeUper = ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true);
        if (!wakeUper) {
            Engine::SceneObject* copy = PoolManager::Instance().GetFromPool(*RagdollWakeUper);
            wakeUper = copy ? copy->GetComponent<Game::RagdollWakeUper>() : nullptr;
            if (copy) {
                Engine::Transform* pushHips = RagdollPushHips(*ragdoll);
                copy->transform().SetParent(pushHips ? pushHips : &ragdoll->transform());
                copy->transform().SetLocalPosition(Engine::Vector3(0.f));
            }
        }
        if (wakeUper) wakeUper->Init(gameObject(), Health.Max, Health.Current, Defence, Faction);
    } else if (!canWakeUp && DestroyTime > 0.f) {
        // This is a point in time, not a duration: at time 100 with a DestroyTime of 15 it becomes
        // 115. A DestroyTime of 0 sets no deadline, and a wakeable fall with a helper leaves the
        // old value alone.
        DestroyRagdollTime = static_cast<float>(Engine::Time::time()) + DestroyTime;
    }
}

// The callback reads velocityDamage, so that has to be worked out before the pose is copied.
void Human::CopyTransformRecurse(const Engine::Transform& source, Engine::SceneObject& ragdoll) {
    CopyPoseOntoRagdoll(source, ragdoll, [this](Engine::SceneObject& node) { TakeLayerAndVelocity(node); });
}

// A node without a rigidbody takes only the layer. The velocity is set, not added, so motion left
// from an earlier fall of the same ragdoll doesn't carry over.
void Human::TakeLayerAndVelocity(Engine::SceneObject& node) const {
    node.SetLayer(LayerNumber);
    if (auto* body = node.GetComponent<Engine::Rigidbody>()) body->SetVelocity(velocityDamage);
}

void Human::ClearCurrentRagdoll() {
    Engine::SceneObject* ragdoll = currentRagdoll.get();
    if (!ragdoll) return;
    // A set specificRagdoll decides the way out: back to the pool, or merely switched off.
    if (specificRagdoll) {
        PoolManager::Instance().ReturnToPool(ragdoll);
        specificRagdoll = nullptr;
    } else {
        // The hero's one ragdoll is kept for the next fall.
        ragdoll->SetActive(false);
    }
    // The drowning part was added for this fall; left in place, it would still be on the ragdoll
    // the next time it is used.
    if (ragdollDrowning) ragdoll->scene().Destroy(ragdollDrowning.get());
    ragdollDrowning = nullptr;
    currentRagdoll = nullptr;
}

Engine::Transform* Human::RagdollPushHips(const Engine::SceneObject& ragdoll) { return FindHipsBone(ragdoll); }

void Human::FollowRagdollWithCamera(bool canWakeUp) {
    CameraManager* cameras = CameraManager::Instance();
    Engine::SceneObject* ragdoll = currentRagdoll.get();
    if (!cameras || !ragdoll) return;
    // A ragdoll without a hips bone is still looked at, not the hidden body.
    Engine::Transform* hipsBone = GetRagdollHips();
    cameras->SetCameraTarget(hipsBone ? &hipsBone->gameObject() : ragdoll);
    if (canWakeUp) {
        // While he may get up the camera mode itself stays, and only its configuration changes.
        if (CameraMode* mode = cameras->GetCurrentCameraMode()) mode->SetCameraConfigMode("Ragdoll");
        return;
    }
    try {
        // This runs in the middle of a fall, so a mode that can't be set is logged and the wake-up
        // and clearing steps still follow.
        cameras->SetMode(CameraModes::Type::Dead, false);
    } catch (const std::out_of_range& e) {
        Engine::Log::Error(e.what(), gameObject().name());
    }
}

// One rule for every humanoid: the bone playing the hips role in the skeleton's avatar, whatever the
// template calls it; without an animator the standard skeleton's naming applies, and a ragdoll rig
// without either names its hips "hips".
Engine::Transform* Human::FindHipsBone(const Engine::SceneObject& root) {
    std::shared_ptr<const Engine::Avatar> avatar;
    if (auto* animator = root.GetComponentInChildren<Engine::Animator>(true)) avatar = animator->avatar();
    if (!avatar) avatar = Engine::Avatar::Humanoid();
    // Searching does not change the hierarchy; Find only needs a mutable root to hand back children.
    auto& mutableRoot = const_cast<Engine::Transform&>(root.transform());
    if (Engine::Transform* hipsBone = avatar->Find(mutableRoot, Engine::HumanBone::Hips)) return hipsBone;
    // The name is the last resort, tried only when the avatar finds no hips. The result can still
    // be null, so a caller has to test it before using the bone.
    return mutableRoot.FindDeep(kRagdollHipsName);
}

// --- bones ----------------------------------------------------------------------------------------------

Engine::Transform* Human::GetHipsTransform(const Engine::SceneObject& model) {
    return FindHipsBone(model);
}

// A bone once found is kept, while a failed search is repeated at the next call. Without a root
// model or a hips bone the result is null.
Engine::Transform* Human::GetHips() {
    if (!hips && rootModel)
        if (Engine::Transform* t = GetHipsTransform(*rootModel)) hips = &t->gameObject();
    return hips ? &hips->transform() : nullptr;
}

Engine::Transform* Human::GetMetarig() {
    if (!metarig && rootModel)
        if (Engine::Transform* t = GetHipsTransform(*rootModel)) metarig = &t->gameObject();
    return metarig ? &metarig->transform() : nullptr;
}

// Looked up at each call and not kept, because the current ragdoll changes from fall to fall.
Engine::Transform* Human::GetRagdollHips() const {
    return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr;
}

Engine::Rigidbody* Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = GetComponent<Engine::Rigidbody>();
    return mainRigidbody.get();
}

} // namespace Game
