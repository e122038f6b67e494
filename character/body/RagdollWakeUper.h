#pragma once
// One ragdoll episode of a character, from the fall until the character stands again or is dead: it
// seeds the ragdoll's status, starts getting up once the status finds the body at rest, blends the
// lying pose into the get-up animation (from the back or from the chest), and hands the body back at
// the place where the ragdoll lies. A hero stuck in motion is forced free after a while; hits on the
// hero's ragdoll are mirrored on his health, hits on a getting-up NPC knock it down again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/body/Defence.h"
#include "character/body/Faction.h"
#include "character/body/RagdollState.h"
#include "engine/animation/Animator.h"
#include "engine/physics/QueryTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class HitEntity;
class Human;
class HumanoidStatusNPC;
class RagdollDrowning;
class RagdollStatus;

class RagdollWakeUper : public Engine::Component {
    VANTAGE_COMPONENT("RagdollWakeUper")
public:
    struct BodyPart {
        Engine::Ref<Engine::SceneObject> Transform;
        Engine::Vector3 StoredPosition{0.f};
        Engine::Quaternion StoredRotation{1, 0, 0, 0};
    };

    // The layer "BigDynamic", set whenever a wake-up component is created.
    static inline int BigDynamicLayerNumber = -1;
    static constexpr float getUpTransTime = 0.05f;
    static constexpr float ForceWakeupTime = 10.f;
    static constexpr float PushRigidbodiesRadius = 10.f;
    static constexpr float PushForce = 500.f;
    static constexpr float PeriodicDamage = 10.f;
    static constexpr float ResistTimeout = 3.f;
    // Ground heights start here: below anything a ray can find.
    static constexpr float kNoGround = -1000.f;
    static constexpr float kLoosenFraction = 0.5f;
    static constexpr const char* kUntweakableTag = "Untweakable";
    static constexpr const char* kFromBackParameter = "GetUpFromBack";
    static constexpr const char* kFromChestParameter = "GetUpFromChest";

    float BlendTime = 0.5f;
    std::uint32_t RayLayerMask = 0;
    // The get-up state machine the ragdoll's animator plays, with the booleans "GetUpFromBack" and
    // "GetUpFromChest".
    std::string WakeUpAnimController;
    float WakeUpFromChestAnimLength = 0.f;
    float WakeUpFromBackAnimationLength = 0.f;
    RagdollState CurrentState = RagdollState::Ragdolled;
    float rdEndTime = -100.f;
    Engine::Vector3 rdHipPosition{0.f};
    Engine::Vector3 rdHeadPosition{0.f};
    Engine::Vector3 rdFeetPosition{0.f};
    std::vector<BodyPart> bodyParts;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::SceneObject> rootTransform;
    Engine::Ref<Engine::SceneObject> mainObject;
    Engine::Ref<HitEntity> mainHitEntity;
    Engine::Ref<Human> mainHuman;
    Engine::Ref<HumanoidStatusNPC> humanoidNPC;
    float currentReplaceTime = 0.f;
    Engine::Ref<RagdollStatus> rdStatus;
    float ragDollDestroyTime = 0.f;
    float knockdownTime = 0.f;
    float resistTime = 0.f;

    void OnCreate() override;
    void OnAfterFrame() override;

    // Starts an episode for the character whose object is rootObject; the rest seeds the status.
    virtual void Init(Engine::SceneObject& rootObject, float maxHp, float currentHp,
                      const Game::Defence& newDefence, Game::Faction newFaction);
    // True starts getting up (only while lying); false knocks a body playing its get-up down again.
    void SetRagdollWakeUpStatus(bool wakeUp);
    // Frees a hero who has not come to rest long after the fall.
    void TryWakeup();
    void OnHealthChange(float amount);
    void Drowning(float waterDepth);
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);
    void PlaceEntityToRagdollPlace();
    bool IsPlayer() const { return mainHuman.get() != nullptr; }
    HitEntity* OriginHitEntity() const { return mainHitEntity.get(); }
    static void SetupRagdollMark(Engine::SceneObject& objectForAttaching);
    Engine::Routine ReplaceOnNpcWithDelay(float time);

    template <class B> static void Describe(B& t) {
        t.Field("BlendTime", &RagdollWakeUper::BlendTime);
        t.Field("RayLayerMask", &RagdollWakeUper::RayLayerMask);
        t.Field("WakeUpAnimController", &RagdollWakeUper::WakeUpAnimController);
        t.Field("WakeUpFromChestAnimLength", &RagdollWakeUper::WakeUpFromChestAnimLength);
        t.Field("WakeUpFromBackAnimationLength", &RagdollWakeUper::WakeUpFromBackAnimationLength);
    }

private:
    Engine::Transform* Bone(Engine::HumanBone bone) const;
    // Puts the standing body under the lying one: at the ragdoll's hips, on the ground, facing its way.
    void PlaceRootUnderRagdoll();
    float GroundHeightBelow(const Engine::Vector3& from, float fallback) const;
    void BlendPose(float weight);
    // Physics moves the bones while the body lies; the animation does while it gets up.
    void SetBonesKinematic(bool kinematic);
    void EndEpisodeOnFeet();
    void HandBackToHero();
    // Just before the pool takes the objects back: the float goes with the wake-up object, the get-up
    // state machine with the ragdoll.
    void DestroyFloating(Engine::SceneObject& wakeUpObject);
    void ForgetGetUp(Engine::SceneObject& ragdoll);

    std::shared_ptr<const Engine::AnimatorController> wakeUpController;
    std::vector<Engine::Ref<Engine::Rigidbody>> bones;
    Engine::Ref<RagdollDrowning> floating_;
    mutable std::vector<Engine::RaycastHit> groundHits;
};

} // namespace Game
