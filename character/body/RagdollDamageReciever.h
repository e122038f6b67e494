#pragma once
// One named bone of a lying ragdoll: hits on it go to the ragdoll's status, shared out over the bones
// (five times as hard on the head), push the whole body, and hard impacts become collision damage.
#include "character/body/HitEntity.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RagdollStatus;

class RagdollDamageReciever : public HitEntity {
    VANTAGE_COMPONENT("RagdollDamageReciever")
public:
    static constexpr float OnCollisionKnockingTreshold = 6.f;
    static constexpr float MaxVelocityCounter = 15.f;
    // A bone of this mass takes a collision's damage in full.
    static constexpr float kFullDamageMass = 20.f;

    // Layers "Terrain", "SimpleStaticObject", "ComplexStaticObject" and "Water"; -1 until resolved.
    static inline int terrainLayerNumber = -1;
    static inline int staticObjectLayerNumber = -1;
    static inline int complexStaticObjectLayerNumber = -1;
    static inline int WaterLayerNumber = -1;
    static inline float AppliedForceReducer = 20.f;

    Engine::Ref<RagdollStatus> RdStatus;
    // The chest's copy of the status's bone source.
    Engine::Ref<Engine::SceneObject> RecieverSensor;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    // The ragdoll's root: collisions with anything below it are the ragdoll's own.
    Engine::Ref<Engine::SceneObject> rootParent;
    float DamageMultiplier = 1.f;

    void OnCreate() override;
    void OnStart() override;

    // The bone's speed.
    float Magnitude();
    Engine::Rigidbody* BodyPartRigidbody() const { return rigidBody.get(); }

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f,
               bool isCritical = false) override;
    void OnDie() override {}
    void OnContactEnter(const Engine::Collision& collision) override;
    void DeInit();

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("DamageMultiplier", &RagdollDamageReciever::DamageMultiplier);
    }

private:
    bool IsStaticLayer(int layer) const;
};

} // namespace Game
