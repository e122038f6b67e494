/*
 * Keeps a list of the entities inside the area beside the base class's list of colliders, and hits
 * each of them at a fixed period. Activation turns the colliders found by the base into entities,
 * trigger events then add and remove them, and deactivation empties the list. Entities found dead
 * after a hit are dropped in the same pass.
 */
#include "combat/areas/DamageOverTimeArea.h"

#include <algorithm>

#include "character/body/HitEntity.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "npc/BodyPartDamageReciever.h"

namespace Game {

namespace {

bool Holds(const std::vector<Engine::Ref<HitEntity>>& list, const HitEntity* e) {
    return std::any_of(list.begin(), list.end(), [e](const Engine::Ref<HitEntity>& r) { return r.get() == e; });
}

// A body part stands for the body it belongs to.
HitEntity* WholeEntity(HitEntity* entity) {
    // A part with no body set yields null, which the caller skips.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(entity)) return part->RerouteEntity.get();
    return entity;
}

} // namespace

void DamageOverTimeArea::SetIgnorable(const std::vector<HitEntity*>& entities) {
    // Replaces the former list. It is consulted only when an entity is added, so entities already
    // affected stay; set it before activating.
    ignoreHitEntities.assign(entities.begin(), entities.end());
}

void DamageOverTimeArea::UpdateAffectedHitEntities(HitEntity* entity, bool remove) {
    entity = WholeEntity(entity);
    if (!entity) return;
    if (remove) {
        std::erase_if(affectedHitEntities, [entity](const Engine::Ref<HitEntity>& r) { return r.get() == entity; });
        return;
    }
    // Several colliders can lead to the same entity; without the second test it would be hit
    // several times per period.
    if (Holds(ignoreHitEntities, entity) || Holds(affectedHitEntities, entity)) return;
    affectedHitEntities.emplace_back(entity);
}

void DamageOverTimeArea::UpdateAffectedHitEntities(const std::vector<HitEntity*>& entities, bool remove) {
    for (HitEntity* e : entities) UpdateAffectedHitEntities(e, remove);
}

void DamageOverTimeArea::UpdateAffectedHitEntities() {
    for (const auto& c : affectedColliders)
        if (const Engine::Collider* collider = c.get())
            UpdateAffectedHitEntities(collider->gameObject().GetComponent<HitEntity>(), false);
}

void DamageOverTimeArea::Activate() {
    // The base must run first, as it fills the collider list read by the next call.
    EffectGrowingArea::Activate();
    UpdateAffectedHitEntities();
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::OnPhysicsStep() {
    // The base may end the effect in this step, which empties the list through Deactivate, so no
    // hit lands after the duration is over.
    EffectGrowingArea::OnPhysicsStep();
    const float now = static_cast<float>(Engine::Time::time());
    // The period runs from the last pass, not from a fixed grid: with a period of 1 and a pass at
    // 4.02, the next comes at 5.02 or later.
    if (now - lastTicTime < TicPeriod) return;
    HitThemAll();
    lastTicTime = now;
}

void DamageOverTimeArea::HitThemAll() {
    std::vector<HitEntity*> dead;
    // A hit may kill and so change what the list holds: the pass runs over a copy.
    const std::vector<Engine::Ref<HitEntity>> targets = affectedHitEntities;
    for (const auto& ref : targets) {
        HitEntity* entity = ref.get();
        // A disabled entity is passed over but stays listed, so it is hit again once it is
        // enabled.
        if (!entity || !entity->isActiveAndEnabled()) continue;
        entity->OnHit(DamageType, areaInitiator.get(), DamagePerTic, Engine::Vector3(0.f), Engine::Vector3(0.f), 0.f,
                      false);
        if (entity->Dead) dead.push_back(entity);
    }
    UpdateAffectedHitEntities(dead, true);
}

void DamageOverTimeArea::OnTriggerEnter(Engine::Collider& other) {
    EffectGrowingArea::OnTriggerEnter(other);
    UpdateAffectedHitEntities(other.gameObject().GetComponent<HitEntity>(), false);
}

void DamageOverTimeArea::OnTriggerExit(Engine::Collider& other) {
    EffectGrowingArea::OnTriggerExit(other);
    UpdateAffectedHitEntities(other.gameObject().GetComponent<HitEntity>(), true);
}

} // namespace Game
