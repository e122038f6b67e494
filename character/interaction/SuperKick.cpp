#include "character/interaction/SuperKick.h"

#include "character/animation/AnimationController.h"
#include "character/player/Player.h"
#include "character/player/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/time/Clock.h"
#include "ui/controls/Controls.h"
#include "vehicles/TransformerForm.h"

namespace Game {

void SuperKick::OnEnable() {
    if (looked) return;
    looked = true;
    animationController = GetComponentInParent<AnimationController>();
    FindHero();
}

void SuperKick::FindHero() {
    // The player manager names its hero at its own start, which may come after this object's enabling.
    if (player) return;
    if (PlayerManager* players = PlayerManager::Instance()) player = players->Player.get();
}

void SuperKick::OnDisable() {
    // The blow waits in a routine that stops with the object: a kick cut short this way is over, or
    // the get-in would wait for it for ever.
    if (pending) {
        pending = false;
        isInKickState = false;
    }
}

void SuperKick::OnPhysicsStep() {
    FindHero();
    DistanceCheck();
    GroundCheck();
    kickTimer -= Engine::Time::fixedDeltaTime();
}

void SuperKick::OnFrame() {
    EnableButton();
    KickProcessing();
    StaminaProcessing(false);
}

bool SuperKick::IsOwnCollider(const Engine::Collider& other) const {
    const Player* hero = player.get();
    if (!hero) return false;
    for (const Engine::Transform* t = &other.transform(); t; t = t->parent())
        if (t == &hero->transform()) return true;
    return false;
}

void SuperKick::OnTriggerStay(Engine::Collider& other) {
    if (isAbleToKick && lastTarget) return;
    if ((TargetLayerMask & (1u << other.gameObject().layer())) == 0 || IsOwnCollider(other)) return;
    isAbleToKick = true;
    lastTarget = &other.gameObject();
    hitPosition = other.transform().position();
}

void SuperKick::OnTriggerExit(Engine::Collider& other) {
    if (&other.gameObject() != lastTarget.get()) return;
    isAbleToKick = false;
    isInKickState = false;
}

void SuperKick::DistanceCheck() {
    const Engine::SceneObject* target = lastTarget.get();
    const Player* hero = player.get();
    if (!target || !hero) {
        // A target gone from the scene leaves nothing to kick.
        if (!target) isAbleToKick = false;
        return;
    }
    distance = Engine::Math::Distance(target->transform().position(), hero->transform().position());
    isEnoughClose = distance <= MaxKickDistance;
    if (!isEnoughClose) {
        lastTarget = nullptr;
        isAbleToKick = false;
    }
}

void SuperKick::GroundCheck() {
    const AnimationController* anim = animationController.get();
    const Player* hero = player.get();
    isGrounded = anim && anim->AnimOnGround && !(hero && hero->IsSwiming);
}

void SuperKick::StaminaProcessing(bool spendStamina) {
    Player* hero = player.get();
    if (!hero) {
        isEnoughStamina = false;
        return;
    }
    CharacterStat& stamina = hero->stats.stamina;
    isEnoughStamina = stamina.Current >= static_cast<float>(staminaForKick);
    if (isEnoughStamina && spendStamina) stamina.SetAmount(-static_cast<float>(staminaForKick));
}

bool SuperKick::KickConditions() const {
    const Player* hero = player.get();
    if (!hero || !isAbleToKick || !isGrounded || !isEnoughStamina || !isEnoughClose) return false;
    if (hero->MoveToCar || !hero->isActiveAndEnabled() || kickTimer >= 0.f) return false;
    if (hero->IsTransformer)
        if (const auto* form = dynamic_cast<const Vehicle::ITransformerForm*>(hero->Transformer.get());
            form && form->Transforming())
            return false;
    return true;
}

void SuperKick::EnableButton() {
    Engine::SceneObject* button = SuperKickButton.get();
    if (!button) return;
    const bool shown = KickConditions();
    if (button->activeSelf() != shown) button->SetActive(shown);
}

bool SuperKick::KickPressed() {
    // The on-screen button and its key may press in this frame after this component has run, and the
    // layer's down edge lasts only to the end of the frame: a press seen first as held counts too.
    const bool held = Controls::GetButton(SuperKickAxisName);
    const bool down = Controls::GetButtonDown(SuperKickAxisName) || (held && !wasHeld);
    wasHeld = held;
    return down;
}

void SuperKick::KickProcessing() {
    if (!KickPressed() || !KickConditions()) return;
    kickTimer = KickCooldown;
    isInKickState = true;
    StartAnim();
    pending = true;
    pendingKick = StartRoutine(KickAfterDelay(TimeOffsetForAnimation));
    StaminaProcessing(true);
}

Engine::Routine SuperKick::KickAfterDelay(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    pending = false;
    Kick();
}

void SuperKick::StartAnim() {
    const AnimationController* anim = animationController.get();
    if (Engine::Animator* animator = anim ? anim->MainAnimator.get() : nullptr) animator->SetTrigger(KickTrigger);
}

void SuperKick::Reset() {
    isAbleToKick = false;
    isInKickState = false;
    if (Engine::SceneObject* button = SuperKickButton.get()) button->SetActive(false);
}

} // namespace Game
