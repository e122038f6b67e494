/*
 * Polls through a SlowUpdateProc, ticked by the physics step, whether the kept NPC is still out of
 * the pool, and counts the time it has been missing. Once that time and the sector allow, Spawn
 * takes another from the pool, readies it and then tells the listeners.
 */
#include "world/ObjectRespawnerNPC.h"

#include "core/sectors/SectorManager.h"
#include "npc/BaseNPC.h"

namespace Game {

void ObjectRespawnerNPC::OnCreate() {
    slowUpdateProc.emplace([this] { SlowUpdate(); }, CheckPeriod);
}

void ObjectRespawnerNPC::OnPhysicsStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

Engine::SceneObject* ObjectRespawnerNPC::GetControlledObject() const {
    // A kept NPC that went back to the pool is no longer kept.
    Engine::SceneObject* kept = ObjectRespawnerBase::GetControlledObject();
    return kept && kept->activeInHierarchy() && PoolManager::InstanceExists() && PoolManager::Instance().PrefabOf(kept)
               ? kept
               : nullptr;
}

void ObjectRespawnerNPC::SlowUpdate() {
    if (GetControlledObject()) {
        missingFor = 0.f;
        return;
    }
    // The first spawn skips the delay. While the sector is inactive the count keeps growing, so an
    // overdue NPC comes at the first check after it turns active. OnCreate must have run, as
    // slowUpdateProc is read unchecked.
    missingFor += slowUpdateProc->DeltaTime();
    if (spawnedOnce && missingFor < RespawnDelay) return;
    if (SectorManager::InstanceExists() && !SectorManager::Instance().IsInActiveSector(transform().position())) return;
    Spawn();
}

Engine::SceneObject* ObjectRespawnerNPC::Spawn() {
    if (Engine::SceneObject* kept = GetControlledObject()) return kept;
    Engine::SceneObject* prefab = ObjectPrefab.get();
    if (!prefab || !PoolManager::InstanceExists()) return nullptr;
    Engine::SceneObject* npcObject =
        PoolManager::Instance().GetFromPool(*prefab, transform().position(), transform().rotation());
    if (!npcObject) return nullptr;
    SetControlledObject(npcObject);
    spawnedOnce = true;
    missingFor = 0.f;
    if (auto* npc = npcObject->GetComponent<BaseNPC>()) {
        npc->QuietControllerType = NPCControllerType::Simple;
        npc->ChangeController(NPCControllerType::Simple);
        if (GuardNpc) npc->PrepareToFight();
    }
    OnObjectSpawnEvent(npcObject);
    return npcObject;
}

} // namespace Game
