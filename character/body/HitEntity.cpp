/*
 * Carries a hit from arrival to death: OnHit passes it to ProceedHit and then shows the effect,
 * while ProceedHit takes off the defence, lowers Health and calls OnDie at zero. OnDie informs the
 * registry, the subscribers and the kill events once per life. Initialization and Resurrect start
 * a new life.
 */
#include "character/body/HitEntity.h"

#include <algorithm>

#include "combat/HitEffectEmitter.h"
#include "engine/scene/SceneObject.h"
#include "npc/EntityRegistry.h"
#include "quests/KillEvents.h"

namespace Game {

void HitEntity::OnCreate() {
    Defence.Init(kDefenceCapacity);
}

Engine::Vector3 HitEntity::NPCShootVectorOffset() const {
    const Engine::Transform& t = transform();
    return t.right() * NpcShootVectorOffset.x + t.up() * NpcShootVectorOffset.y +
           t.forward() * NpcShootVectorOffset.z;
}

void HitEntity::Initialization(bool setUpHealth) {
    Dead = false;
    DiedEvent.Clear();
    if (setUpHealth) Health.Setup();
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->Register(*this);
    LastDamageType = DamageType::Instant;
}

// Water does no harm at this level; Human overrides this with damage.
void HitEntity::Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}

void HitEntity::ProceedHit(DamageType damageType, HitEntity* owner, float damage,
                           const Engine::Vector3& hitVector, float defenceReduction) {
    if (Dead) return;
    const float v = DefenceTable().GetValue(damageType);
    // Combined tables may hold more than 1 (or less than 0); a hit never heals nor hurts beyond its damage.
    const float absorbed = std::clamp(v > defenceReduction ? v - defenceReduction : 0.f, 0.f, 1.f);
    // A defence of 0.5 against a reduction of 0.2 absorbs 0.3, so 100 damage becomes 70.
    const float effective = damage - absorbed * damage;

    // The record is written before the death call, because OnDie reads LastHitOwner, and before
    // the Immortal check, so immortal entities record their hits too.
    LastHitVector = hitVector;
    LastHitOwner = owner;
    LastDamage = effective;
    LastDamageType = damageType;
    if (Immortal) return;

    Health.Change(-effective);
    if (Health.Current <= 0.f) OnDie();
    if (OnHitEvent.Count() > 0) OnHitEvent(owner);
    if (DamageEvent.Count() > 0) DamageEvent(effective, owner);
}

void HitEntity::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                      const Engine::Vector3& hitVector, float defenceReduction, bool isCritical) {
    ProceedHit(damageType, owner, damage, hitVector, defenceReduction);
    if (Weapons::IHitEffectEmitter* effects = Weapons::IHitEffectEmitter::Instance())
        effects->EmitHitEffect(HitVisualEffect, hitPos, hitVector, isCritical);
}

void HitEntity::Die() {
    Die(nullptr);
}

void HitEntity::Die(HitEntity* lastHitOwner) {
    // Doubling the health still kills when half of Instant damage is absorbed: 80 health takes
    // 160, which is halved to 80.
    OnHit(DamageType::Instant, lastHitOwner, 2.f * Health.Current, Engine::Vector3(0.f), Engine::Vector3(0.f),
          0.f, false);
}

void HitEntity::OnDie() {
    if (Dead) return;
    // Set before anyone is told, so a listener that calls OnDie again returns at once.
    Dead = true;
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->OnDeath(*this);
    if (DiedEvent.Count() > 0) DiedEvent();
    if (IKillEvents* events = IKillEvents::Instance())
        events->NpcKilledEvent(transform().position(), Faction, this, LastHitOwner.get());
}

void HitEntity::OnDieEventCaller() {
    OnDie();
}

// Unlike Initialization, this keeps the death subscribers and refills health in every case.
void HitEntity::Resurrect() {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    if (IEntityRegistry* registry = IEntityRegistry::Instance()) registry->Register(*this);
    if (ResurrectedEvent.Count() > 0) ResurrectedEvent();
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

} // namespace Game
