#pragma once
// The damage model every damageable thing shares: health, defences by damage type, faction, the record
// of the last hit, and the hit, death and resurrection events. All damage enters through OnHit.
#include <string>

#include "character/body/DamageType.h"
#include "character/body/Defence.h"
#include "character/body/Faction.h"
#include "combat/WeaponNameList.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "progression/CharacterStat.h"

namespace Game {

class HitEntity : public Engine::Component {
    VANTAGE_COMPONENT("HitEntity")
public:
    static constexpr int kDefenceCapacity = 10;
    static constexpr float kDefaultHealth = 100.f;

    // Damage after defences, and the attacker.
    Engine::Event<float, HitEntity*> DamageEvent;
    Game::Faction Faction = Game::Faction::NoneFaction;
    Engine::Ref<Engine::Collider> MainCollider;
    std::string HitVisualEffect = "Hit_Effect/Blood";
    bool Immortal = false;
    Engine::Vector3 LastHitVector{0.f};
    float LastDamage = 0.f;
    Engine::Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;
    bool IsInWater = false;
    CharacterStat Health{"Health", kDefaultHealth, 0.f};
    bool Dead = false;
    Weapons::WeaponNameList KilledByAbillity = Weapons::WeaponNameList::None;
    Game::Defence Defence;
    float ExperienceForAKill = 100.f;
    Engine::Vector3 NpcShootVectorOffset{0.f};
    Engine::Event<HitEntity*> OnHitEvent;
    Engine::Event<> DiedEvent;
    Engine::Event<> ResurrectedEvent;
    bool IsDebug = false;

    bool IsDead() const { return Dead; }
    // The aim point's offset from the position, in world axes.
    Engine::Vector3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(const Engine::Vector3& offset) { NpcShootVectorOffset = offset; }

    void OnCreate() override;

    // Set up or reuse: alive again, died-subscribers dropped, health full when asked.
    virtual void Initialization(bool setUpHealth = true);
    virtual void Drowning(float waterHeight, float drowningDamageCounter);
    virtual void Resurrect();
    virtual void Die();
    virtual void Die(HitEntity* lastHitOwner);
    virtual void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                       const Engine::Vector3& hitVector, float defenceReduction = 0.f,
                       bool isCritical = false);
    virtual void ProceedHit(DamageType damageType, HitEntity* owner, float damage,
                            const Engine::Vector3& hitVector, float defenceReduction);
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller();
    virtual void OnDie();

    // The table hits are measured against: the entity's own, unless it borrows another's.
    virtual const Game::Defence& DefenceTable() const { return Defence; }

    // Raw damage, defences not applied.
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }

    template <class B> static void Describe(B& t) {
        t.Field("Faction", &HitEntity::Faction);
        t.Field("HitVisualEffect", &HitEntity::HitVisualEffect);
        t.Field("Immortal", &HitEntity::Immortal);
        t.Field("Health", &HitEntity::Health);
        t.Field("Defence", &HitEntity::Defence);
        t.Field("ExperienceForAKill", &HitEntity::ExperienceForAKill);
        t.Field("NpcShootVectorOffset", &HitEntity::NpcShootVectorOffset);
        t.Field("IsDebug", &HitEntity::IsDebug);
    }
};

} // namespace Game
