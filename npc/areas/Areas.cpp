/*
 * Implements two trigger areas. The restricted one lists intruders as they enter, sends the NPCs
 * of its linked respawners after them and calls them off once no intruder is left; the fast spawn
 * one only remembers when the player was last inside. Intruders and guards are pooled objects, so
 * the restricted area asks the pool for an event before their return and drops its entries then.
 */
#include "character/factions/FactionsManager.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/areas/FastSpawnArea.h"
#include "npc/areas/RestrictedArea.h"
#include "world/ObjectRespawnerNPC.h"
#include "world/TrafficManager.h"

namespace Game {

void RestrictedArea::OnCreate() {
    intrudersInArea.reserve(IntrudersCapacity);
    intrudersAlive.reserve(IntrudersCapacity);
    // Each linked respawner reports its new NPCs, so guards that appear later are watched too.
    for (const Engine::Ref<ObjectRespawnerNPC>& ref : LinkedRespawners)
        if (ObjectRespawnerNPC* respawner = ref.get())
            spawnSubscriptions.push_back(
                respawner->OnObjectSpawnEvent.Subscribe([this](Engine::SceneObject* go) { OnNpcSpawn(go); }, this));
}

// Entries are appended on arrival, so the last one is the latest to have come in.
HitEntity* RestrictedArea::LastIntruder() const {
    return intrudersInArea.empty() ? nullptr : intrudersInArea.back().get();
}

// Either rule is enough: a faction listed in SpecificTriggerFactions triggers even if it is not
// hostile to the owner. Null gives false, so callers may pass a GetComponent result straight in.
bool RestrictedArea::TriggeredBy(const HitEntity* intruder) const {
    if (!intruder) return false;
    if (TriggerOnHostile && FactionsManager::InstanceExists() &&
        FactionsManager::Instance().GetRelations(intruder->Faction, OwnerFaction) == Relations::Hostile)
        return true;
    return std::find(SpecificTriggerFactions.begin(), SpecificTriggerFactions.end(), intruder->Faction) !=
           SpecificTriggerFactions.end();
}

void RestrictedArea::IntruderAppear(HitEntity* intruderHE) {
    if (!intruderHE || !TriggeredBy(intruderHE)) return;
    // There is no check for duplicates: two enter events add two entries, and each exit removes
    // one. The second list is not touched by an exit, so it still knows those who left.
    intrudersInArea.emplace_back(intruderHE);
    intrudersAlive.emplace_back(intruderHE);
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(intruderHE, PoolEvent(this, &RestrictedArea::ForgetIntruder));
    PerformAlarm(intruderHE);
}

void RestrictedArea::ForgetIntruder(Engine::SceneObject& intruderObject) {
    // Removes all entries of the returned object, duplicates included, and sweeps out references
    // that have gone empty.
    auto same = [&](const Engine::Ref<HitEntity>& e) { return !e || &e->gameObject() == &intruderObject; };
    std::erase_if(intrudersInArea, same);
    std::erase_if(intrudersAlive, same);
}

void RestrictedArea::ChangeGuards(bool guard) {
    for (const Engine::Ref<ObjectRespawnerNPC>& ref : LinkedRespawners)
        if (ObjectRespawnerNPC* respawner = ref.get()) respawner->GuardNpc = guard;
}

// Marks the respawners as guarding, then turns each living humanoid guard on the intruder.
// Respawners without an NPC, or with a dead one, are skipped.
void RestrictedArea::PerformAlarm(HitEntity* intruder) {
    ChangeGuards(true);
    for (const Engine::Ref<ObjectRespawnerNPC>& ref : LinkedRespawners) {
        ObjectRespawnerNPC* respawner = ref.get();
        Engine::SceneObject* guard = respawner ? respawner->GetControlledObject() : nullptr;
        const HitEntity* status = guard ? guard->GetComponent<HitEntity>() : nullptr;
        if (!status || status->IsDead()) continue;
        auto* npc = guard->GetComponent<HumanoidNPC>();
        if (!npc) continue;
        npc->LastDesturber = intruder;
        // A guard already on the Smart controller just gets the new target; preparing and queueing
        // it again is not needed.
        if (npc->CurrentControllerType() == NPCControllerType::Smart) continue;
        npc->PrepareToFight();
        if (TrafficManager::InstanceExists()) TrafficManager::Instance().EnrollSmartSlotQueue(*npc);
    }
    alarmed = true;
}

void RestrictedArea::AbortChase() {
    for (const Engine::Ref<ObjectRespawnerNPC>& ref : LinkedRespawners) {
        ObjectRespawnerNPC* respawner = ref.get();
        Engine::SceneObject* guard = respawner ? respawner->GetControlledObject() : nullptr;
        if (auto* npc = guard ? guard->GetComponent<HumanoidNPC>() : nullptr)
            npc->ChangeController(NPCControllerType::Simple);
    }
}

// Empty references must go first, because the check for the dead follows each reference without
// testing it.
void RestrictedArea::RefreshIntruders() {
    std::erase_if(intrudersAlive, [](const Engine::Ref<HitEntity>& e) { return !e; });
    std::erase_if(intrudersInArea, [](const Engine::Ref<HitEntity>& e) { return !e; });
    // When the only intruder dies inside, one call removes the entry and the next finds the list
    // empty and ends the chase.
    if (intrudersAlive.empty()) {
        AbortChase();
        alarmed = false;
        return;
    }
    if (!intrudersInArea.empty()) {
        auto dead = [](const Engine::Ref<HitEntity>& e) { return e->IsDead(); };
        std::erase_if(intrudersAlive, dead);
        std::erase_if(intrudersInArea, dead);
        return;
    }
    alarmed = false;
}

void RestrictedArea::OnTriggerEnter(Engine::Collider& other) {
    IntruderAppear(other.gameObject().GetComponent<HitEntity>());
}

void RestrictedArea::OnTriggerStay(Engine::Collider& other) {
    // While the alarm is on, stay events do nothing, so guards are not roused anew on each of
    // them.
    if (alarmed) return;
    if (TriggeredBy(other.gameObject().GetComponent<HitEntity>())) PerformAlarm(LastIntruder());
}

void RestrictedArea::OnTriggerExit(Engine::Collider& other) {
    const HitEntity* intruder = other.gameObject().GetComponent<HitEntity>();
    if (!TriggeredBy(intruder)) return;
    // Only the list of those inside shrinks. The intruder stays in intrudersAlive, so leaving the
    // area does not by itself end the chase.
    auto first = std::find_if(intrudersInArea.begin(), intrudersInArea.end(),
                              [&](const Engine::Ref<HitEntity>& e) { return e.get() == intruder; });
    if (first != intrudersInArea.end()) intrudersInArea.erase(first);
}

void RestrictedArea::OnNpcSpawn(Engine::SceneObject* go) {
    auto* status = go ? go->GetComponent<BaseStatusNPC>() : nullptr;
    if (!status) return;
    // Drops an earlier watch on the same object first, so a guard spawned again does not report
    // each hit twice.
    StopWatching(*go);
    watchedGuards.push_back({go, status->OnHitEvent.Subscribe([this](HitEntity* d) { OnNpcGetHit(d); }, this)});
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(go, PoolEvent(this, &RestrictedArea::StopWatching));
}

void RestrictedArea::StopWatching(Engine::SceneObject& guardObject) {
    // The entry goes together with the subscription it holds, and entries whose guard no longer
    // exists are cleared along the way.
    std::erase_if(watchedGuards, [&](const GuardWatch& w) { return !w.guard || w.guard.get() == &guardObject; });
}

bool FastSpawnArea::PlayerInArea() {
    // 0 stands for no stay recorded yet; without this check a query early in the run would take it
    // for a recent one.
    if (lastTimeTriggerStay == 0.f) return false;
    return static_cast<float>(Engine::Time::time()) - lastTimeTriggerStay < dt;
}

void FastSpawnArea::OnTriggerStay(Engine::Collider& other) {
    if (DebugLog) Engine::Log::Info(other.gameObject().name(), gameObject().name());
    if (!other.gameObject().CompareTag("Player")) return;
    if (DebugLog) Engine::Log::Info("Игрок в зоне.", gameObject().name());
    // Renewed on each stay event of the player, so presence lapses by itself once these events
    // stop.
    lastTimeTriggerStay = static_cast<float>(Engine::Time::time());
}

} // namespace Game
