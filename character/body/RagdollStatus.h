#pragma once
// The damageable body of a lying ragdoll. Seeded with its character's health, defences and faction, it
// takes the hits its bones pass on, dies for the character, and tests once a second whether the body
// has come to rest so that it may get up. It lives on the wake-up object, next to the wake-up logic.
#include <array>
#include <optional>
#include <vector>

#include "character/body/CharacterWaterSensor.h"
#include "character/body/HitEntity.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/RoutineScheduler.h"

namespace Game {

class RagdollDamageReciever;
class RagdollWakeUper;

class RagdollStatus : public HitEntity {
    VANTAGE_COMPONENT("RagdollStatus")
public:
    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f;
    static constexpr float CanNotWakeUpSpeedNpc = 0.1f;
    static constexpr float BeginCheckWakeUpAbilityTime = 1.f;
    static constexpr float CheckWakeUpAbilityPeriod = 1.f;
    static constexpr float HeadDamageMultiplier = 5.f;
    static constexpr float DefaultDamageMultiplier = 1.f;
    static constexpr const char* HeadName = "head";
    static constexpr const char* ChestName = "chest";
    static constexpr float ToSpecificBodyForceCounter = 1.5f;
    // The bones that take hits, in this order.
    static constexpr std::array<const char*, 7> SourcedBonesNames = {
        "hips", "head", "chest", "upper_arm.L", "upper_arm.R", "shin.L", "shin.R"};

    Engine::Ref<RagdollWakeUper> wakeUper;
    // Hung on the chest bone while the ragdoll is live.
    Engine::Ref<Engine::SceneObject> BoneSource;
    Engine::Ref<CharacterWaterSensor> WaterSensor;
    std::vector<Engine::Ref<RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = 0.f;
    Engine::Ref<Engine::SceneObject> mainRootObject;
    // Collected once per episode; none until then.
    std::optional<std::vector<Engine::Ref<Engine::Rigidbody>>> rigidbodies;

    void OnStart() override {}

    // rootObject is the ragdoll's root. The defence table is the character's own, shared while it lives.
    void Init(float maxHp, float currentHp, const Game::Defence& newDefence, Engine::SceneObject& rootObject,
              Game::Faction newFaction);
    void DeInit();
    // Starts (or restarts) the test for rest; only while the status's object is active.
    void CheckWakeUpAbility();
    int RecieversCount() const { return static_cast<int>(damageRecievers.size()); }
    // Every bone of the ragdoll changes velocity by force, the given one by half as much again.
    void ApplyForce(Engine::Rigidbody* appliedBodyPart, const Engine::Vector3& force);
    // Every bone that takes hits moves no faster than the speed that counts as at rest.
    bool AtRest();

    void Drowning(float waterDepth, float drowningDamageCounter) override;
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f,
               bool isCritical = false) override;
    void OnDie() override;
    const Game::Defence& DefenceTable() const override;

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("BoneSource", &RagdollStatus::BoneSource);
        t.Field("WaterSensor", &RagdollStatus::WaterSensor);
    }

private:
    Engine::Routine WakeUpCheck();
    const std::vector<Engine::Ref<Engine::Rigidbody>>& Bodies();
    void AddReceivers(Engine::SceneObject& rootObject, Game::Faction newFaction);
    // The character's table while the character lives; none when the table came from elsewhere.
    Engine::Ref<HitEntity> defenceOwner;
    Engine::RoutineHandle wakeUpCheck;
};

} // namespace Game
