#pragma once
// The hero's charged kick. A trigger volume in front of him picks what to kick; the on-screen button shows
// while a kick is possible; pressing it plays the kick, spends stamina and, a moment later, lands the blow:
// humans fall as ragdolls and fly, loose ragdolls are struck or thrown, vehicles and street props are
// pushed. A cooldown follows every kick.
#include <cstdint>
#include <string>

#include "combat/Explosion.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace Game {

class AnimationController;
class Player;

class SuperKick : public Engine::Component {
    VANTAGE_COMPONENT("SuperKick")
public:
    // The on-screen kick button's virtual button.
    static constexpr const char* SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5.f;
    static constexpr float KickCooldown = 3.f;
    // The trigger the hero's state machine plays the kick on.
    static constexpr const char* KickTrigger = "DoAbility";
    // A loose ragdoll struck where it lies takes this much, whatever the kick's own damage.
    static constexpr float LooseRagdollDamage = 1000.f;
    static constexpr const char* HipsName = "hips";

    // A kick has been started and not yet landed or abandoned (the vehicle get-in waits for it).
    static inline bool isInKickState = false;

    Engine::Ref<Engine::SceneObject> SuperKickButton;
    float TimeOffsetForAnimation = 0.5f;
    float kickDamage = 100.f;
    float HorizontalPushForce = 700.f;
    float VerticalPushForce = 250.f;
    // The push grows with the pushed body's mass, so every body moves alike.
    bool IgnoreMass = true;
    int staminaForKick = 50;
    Weapons::ForceMultipliers multipliers;
    // The layers a target may be on: characters, ragdolls, vehicles, props; never the ground under the
    // volume.
    std::uint32_t TargetLayerMask = ~0u;

    Engine::Ref<Engine::SceneObject> lastTarget;
    Engine::Vector3 hitPosition{0.f};
    float distance = 0.f;
    float currentMultipler = 0.f;
    float kickTimer = 0.f;
    bool isAbleToKick = false;
    bool isGrounded = false;
    bool isEnoughStamina = false;
    bool isEnoughClose = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool KickConditions() const;
    void EnableButton();
    void KickProcessing();
    void StaminaProcessing(bool spendStamina);
    void GroundCheck();
    void DistanceCheck();
    void StartAnim();
    // The blow itself, by the kind of target.
    void Kick();
    void Push(Engine::Rigidbody& body, float multiplier);
    // Back to the state before any kick was charged.
    virtual void Reset();

    // The body the last blow pushed; none before the first push.
    Engine::Rigidbody* LastPushed() const { return lastPushed.get(); }
    // The hero whose kick this is.
    Player* Hero() const { return player.get(); }

    template <class B> static void Describe(B& t) {
        t.Field("SuperKickButton", &SuperKick::SuperKickButton);
        t.Field("TimeOffsetForAnimation", &SuperKick::TimeOffsetForAnimation);
        t.Field("kickDamage", &SuperKick::kickDamage);
        t.Field("HorizontalPushForce", &SuperKick::HorizontalPushForce);
        t.Field("VerticalPushForce", &SuperKick::VerticalPushForce);
        t.Field("IgnoreMass", &SuperKick::IgnoreMass);
        t.Field("staminaForKick", &SuperKick::staminaForKick);
        t.Field("multipliers", &SuperKick::multipliers);
        t.Field("TargetLayerMask", &SuperKick::TargetLayerMask);
        t.Operation("Reset", &SuperKick::Reset);
    }

private:
    Engine::Routine KickAfterDelay(float seconds);
    // The blow's cases, each true when it applied to the target.
    bool KickHuman(Engine::SceneObject& target);
    bool KickNpcBodyPart(Engine::SceneObject& target);
    bool KickLooseRagdoll(Engine::SceneObject& target, Engine::Rigidbody* own);
    bool KickRagdollBody(Engine::SceneObject& target, Engine::Rigidbody* own);
    bool KickVehicle(Engine::SceneObject& target, Engine::Rigidbody* own);
    bool KickProp(Engine::SceneObject& target);
    // A collider of the hero himself is never a target.
    bool IsOwnCollider(const Engine::Collider& other) const;
    void FindHero();
    // The kick button went down since the last frame.
    bool KickPressed();

    Engine::Ref<AnimationController> animationController;
    Engine::Ref<Player> player;
    Engine::Ref<Engine::Rigidbody> lastPushed;
    Engine::RoutineHandle pendingKick{};
    bool pending = false;
    bool looked = false;
    bool wasHeld = false;
};

} // namespace Game
