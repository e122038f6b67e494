#pragma once
// A one-shot pooled explosion: taken from the pool, placed and initialised, it shows its effect, plays its
// sound, damages and pushes everything in range with a linear falloff, and goes back to the pool within the
// same call. Each damageable entity is hit once however many of its colliders are in range; walls on the
// blocker layers shield what stands behind them; humans are knocked down, ragdolls and light props pushed,
// vehicles thrown with a random lift and a spin.
#include <cstdint>
#include <string>
#include <vector>

#include "character/body/DamageType.h"
#include "character/body/HitEntity.h"
#include "core/audio/SoundTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

// Push multipliers per kind of object (the hero's super kick uses them too).
struct ForceMultipliers {
    float none = 1.5f;
    float car = 2.f;
    float motorcycle = 1.5f;
    float human = 5.f;
    float ragdoll = 5.f;
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;

    template <class B> static void Describe(B& t) {
        t.Field("none", &ForceMultipliers::none);
        t.Field("car", &ForceMultipliers::car);
        t.Field("motorcycle", &ForceMultipliers::motorcycle);
        t.Field("human", &ForceMultipliers::human);
        t.Field("ragdoll", &ForceMultipliers::ragdoll);
        t.Field("PDO", &ForceMultipliers::PDO);
        t.Field("hevyVehicle", &ForceMultipliers::hevyVehicle);
    }
};

enum class ExplodableTypes {
    None = 0,
    Rigidbody = 1,
    HitEntity = 2,
    BodyPartDMGReceiver = 3,
    PDO = 4,
    Ragdoll = 5
};

class Explosion : public Engine::Component {
    VANTAGE_COMPONENT("Explosion")
public:
    static constexpr float MinMassToBeExploded = 4.5f;
    static constexpr size_t kExplodedCapacity = 100;

    std::uint32_t AffectedLayerMask = 0xFFFFFFFFu;
    std::uint32_t ExplosionBlockerLayerMask = 0u;
    std::string ExlosionVisualType = "Explosion/Simple_Explosion/Explosion_Medium";
    TypeOfSound SoundEffectType = TypeOfSound::Explosion;
    float ExplosionRange = 10.f;
    float MaxDamage = 100.f;
    Game::DamageType DamageType = Game::DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;
    float MaxForce = 1000.f;
    Weapons::ForceMultipliers ForceMultipliers;

    // The last explosion's initiator and the objects it spared.
    Engine::Ref<Game::HitEntity> Initiator;
    std::vector<Engine::Ref<Engine::SceneObject>> IgnoreObjects;

    Explosion();

    virtual void Init(Game::HitEntity* initiator, const std::vector<Engine::SceneObject*>& ignoreObjects);
    void Init(Game::HitEntity* initiator, float maxDamage, float explosionRange,
              const std::vector<Engine::SceneObject*>& ignoreObjects);
    void Init(Game::HitEntity* initiator, float maxDamage, float explosionRange, float explosionForce,
              const std::vector<Engine::SceneObject*>& ignoreObjects);

    // The kind of a collider in range and the component that makes it so (none for None).
    ExplodableTypes GetExplodableType(Engine::Collider& collider, Engine::Component*& found) const;
    static bool OneOfThem(const std::vector<Engine::SceneObject*>& ignored,
                          const Engine::SceneObject& object);
    bool TargetIsBlocked(const Engine::Vector3& targetPos) const;

    // What the collider being treated sees of the running explosion.
    const Engine::Vector3& CurrentTargetPos() const { return currentTargetPos; }
    const Engine::Vector3& CurrentDirection() const { return currentDirection; }
    float CurrentDamage() const { return currentDamage; }
    float CurrentForce() const { return currentForce; }

    template <class B> static void Describe(B& t) {
        t.Field("AffectedLayerMask", &Explosion::AffectedLayerMask);
        t.Field("ExplosionBlockerLayerMask", &Explosion::ExplosionBlockerLayerMask);
        t.Field("ExlosionVisualType", &Explosion::ExlosionVisualType);
        t.Field("SoundEffectType", &Explosion::SoundEffectType);
        t.Field("ExplosionRange", &Explosion::ExplosionRange);
        t.Field("MaxDamage", &Explosion::MaxDamage);
        t.Field("DamageType", &Explosion::DamageType);
        t.Field("ChangeHumanOnRagdoll", &Explosion::ChangeHumanOnRagdoll);
        t.Field("MaxForce", &Explosion::MaxForce);
        t.Field("ForceMultipliers", &Explosion::ForceMultipliers);
    }

protected:
    void Explode(const std::vector<Engine::SceneObject*>& ignoreObjects);
    void ProcessTargets(const std::vector<Engine::SceneObject*>& ignoreObjects);
    void ExplodeHitEntity(Game::HitEntity& entity);
    void ExplodeBodyPart(Engine::Component& receiver);
    void ExplodePDO(Engine::Component& prop);
    void ExplodeRagdoll(Engine::Collider& part);
    void PushRigidbody(Engine::Rigidbody* body, float multiplier);
    void PushRigidbody(Engine::Rigidbody* body, const Engine::Vector3& force, const Engine::Vector3& torque);

private:
    Engine::Ref<Game::HitEntity> explosionInitiator;
    Engine::Vector3 currentTargetPos{0.f};
    Engine::Vector3 currentDirection{0.f};
    float currentMaxDamage = 0.f;
    float currentForce = 0.f;
    float currentDistance = 0.f;
    float currentDamage = 0.f;
    std::vector<Game::HitEntity*> explodedEntities;
    std::vector<Engine::Collider*> overlaps;
};

} // namespace Game::Weapons
