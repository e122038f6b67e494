#pragma once
// The status of a humanoid NPC: drowning, dying with a fall animation far from the hero, and being
// replaced by a pooled ragdoll that takes the pose, flies off with the last hit and may get up again.
#include <memory>

#include "character/body/CharacterWaterSensor.h"
#include "engine/animation/HumanBone.h"
#include "npc/BaseStatusNPC.h"

namespace Game {

class RagdollWakeUper;

class HumanoidStatusNPC : public BaseStatusNPC {
    VANTAGE_COMPONENT("HumanoidStatusNPC")
public:
    static constexpr float DeductedHpForDrowning = 12.f;
    static constexpr float VelocityTreshold = 30.f;
    static constexpr float VelocityReduction = 5.f;
    static constexpr const char* HipsPath = "metarig/hips";
    static constexpr float DistanceToPlayerTreshold = 15.f;
    static constexpr float DieAnimationTime = 3.f;

    static inline int SmallDynamicLayerNumber = -1;

    Engine::Ref<CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;
    Engine::Ref<Engine::SceneObject> Ragdoll;
    // Seconds a dead NPC's ragdoll stays before it goes back to the pool; 0 or less keeps it.
    float RagdollDestroyTime = 0.f;
    Engine::Ref<Engine::SceneObject> RagdollWakeUper;
    bool IsTransformer = false;
    float LastWaterHeight = 0.f;
    bool InDieAnimation = false;

    Engine::SceneObject* CurrentRagdoll() const { return currentRagdoll.get(); }
    Game::RagdollWakeUper* CurrentWakeUper() const { return currentWakeUper.get(); }
    const Engine::Vector3& RagdollStartVelocity() const { return ragdollStartVelocity; }

    void Init() override;
    void DeInit() override;
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f, bool isCritical = false) override;
    void OnDie() override;
    void Drowning(float waterHight, float drowningDamageCounter) override;
    void OnCollisionSpecific(const Engine::Collision* col) override;

    virtual void ReplaceOnRagdoll(bool canWakeUp);
    virtual void ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& forceVector);
    virtual void ReplaceOnRagdoll(float health, Engine::SceneObject*& initedRagdoll);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::SceneObject*& initedRagdoll);
    virtual void DieWithAnimation();

    Engine::Transform* GetRagdollHips() const;
    void CopyTransformRecurse(const Engine::Transform& mainModelTransform, Engine::SceneObject& ragdoll);

    void OnCreate() override;

    // As an explosion calls it; a blast never drowns anyone.
    virtual void ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& forceVector, bool /*isDrowning*/) {
        ReplaceOnRagdoll(canWakeUp, forceVector);
    }

    template <class B> static void Describe(B& t) {
        BaseStatusNPC::Describe(t);
        t.Field("WaterSensor", &HumanoidStatusNPC::WaterSensor);
        t.Field("Ragdollable", &HumanoidStatusNPC::Ragdollable);
        t.Field("Ragdoll", &HumanoidStatusNPC::Ragdoll);
        t.Field("RagdollDestroyTime", &HumanoidStatusNPC::RagdollDestroyTime);
        t.Field("RagdollWakeUper", &HumanoidStatusNPC::RagdollWakeUper);
        t.Field("IsTransformer", &HumanoidStatusNPC::IsTransformer);
    }

private:
    void TakeLayerAndVelocity(Engine::SceneObject& node) const;
    void ForgetRagdoll(Engine::SceneObject& ragdoll);
    void ClearBlock(Engine::SceneObject& root);

    Engine::Ref<Engine::SceneObject> currentRagdoll;
    Engine::Ref<Game::RagdollWakeUper> currentWakeUper;
    Engine::Vector3 ragdollStartVelocity{0.f};
};

} // namespace Game
