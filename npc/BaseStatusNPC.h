#pragma once
// The damageable status every NPC carries on its root beside its BaseNPC: a hit raises an alarm around
// the NPC, a hard collision hurts it, it drops a pickup when it dies, and a dead NPC goes back to the
// pool.
#include <optional>

#include "character/body/HitEntity.h"
#include "core/pool/IInitable.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/scene/Ref.h"

namespace Engine {
struct Collision;
}

namespace Game {

class BaseNPC;

class BaseStatusNPC : public HitEntity, public IInitable {
    VANTAGE_COMPONENT("BaseStatusNPC")
public:
    static constexpr float AlarmShoutRange = 20.f;
    static constexpr float OnBackCollisionRelativeForceCouter = 2.f;
    static constexpr float OnBigDynamicCollisionForceCounter = 3.f;
    static constexpr float OnCollisionKnockingTreshold = 10.f;
    static constexpr float OnCollisionDamageCounter = 1.f;
    static constexpr float MinVelocityToFall = 8.f;
    static constexpr float CheckSpeedTime = 2.f;
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;
    // Forward · direction of the other's motion above this: struck from behind.
    static constexpr float FromBehindDot = 0.2f;

    static inline int bigDynamicLayerNumber = -1;

    Engine::Ref<Game::BaseNPC> BaseNPC;
    // The object also carries a transformer robot.
    bool isTransformer = false;

    void Init() override { Initialization(true); }
    void DeInit() override {}
    virtual void OnStatusAlarm(HitEntity* disturber);
    virtual void DieWithDelay(float delay);
    virtual void OnCollisionSpecific(const Engine::Collision* col) { (void)col; }
    virtual void DropPickup();

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f, bool isCritical = false) override;
    void OnDie() override;

    // The collision value of a contact, before the knock threshold: v · n, tripled against big bodies and
    // doubled from behind.
    float CollisionValue(const Engine::Collision& col) const;
    static HitEntity* FindCollisionDriver(const Engine::Collision& col);
    void VelocityCheck();
    void SlowUpdate();

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Engine::Collision& col) override;

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("isTransformer", &BaseStatusNPC::isTransformer);
    }

protected:
    // The entity's own death and the NPC's pickup and controller, without the return to the pool.
    void DeathSteps();

    std::optional<SlowUpdateProc> slowUpdateProc;
    Engine::Vector3 lastPosition{0.f};
    float checkSpeedTimer = 0.f;
};

} // namespace Game
