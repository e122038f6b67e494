/*
 * Lets a vehicle seat stand in for its driver when hits land. Init must run each time a driver
 * sits down, since it decides whether OnHit forwards to the hero or spends the seat's own health,
 * and whether armour applies. OnDie then reports the hero's death in the car and returns the seat
 * to the pool.
 */
#include "npc/DriverStatus.h"

#include "character/factions/FactionsManager.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void DriverStatus::Init(Engine::SceneObject& originalDriverGO, bool vulnerable) {
    Initialization(true);
    inArmoredVehicle = !vulnerable;
    Dead = false;
    isPlayer = false;
    playerScript = originalDriverGO.GetComponent<Game::Player>();
    const HitEntity* source = playerScript.get();
    if (source) {
        isPlayer = true;
    } else {
        // An NPC driver's seat carries the status of the NPC it stands for.
        source = originalDriverGO.GetComponentInChildren<HitEntity>(true);
        // The search may find the seat's own status, which has nothing to copy from. Without a
        // source the seat keeps the values Initialization gave it.
        if (source == this) source = nullptr;
    }
    if (!source) return;
    Health.Setup(source->Health.Current, source->Health.Max);
    Defence.Set(source->Defence);
    Faction = source->Faction;
}

void DriverStatus::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                         const Engine::Vector3& hitVector, float defenceReduction, bool isCritical) {
    Game::Player* hero = playerScript.get();
    // A hero who is a transformer gets no cover from armour. Hits stopped here are not reported to
    // the factions either.
    if (inArmoredVehicle && damageType != DamageType::Instant && !(isPlayer && hero && hero->IsTransformer)) return;
    if (owner && owner->Faction == Faction::Player && FactionsManager::InstanceExists())
        FactionsManager::Instance().PlayerAttackHuman(this);
    if (isPlayer && hero) {
        // The seat's own health stays untouched, and the hero never receives the hit as critical.
        hero->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, false);
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, isCritical);
}

void DriverStatus::OnDie() {
    if (Dead) return;
    HitEntity::OnDie();
    if (isPlayer) {
        if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance()) interactions->DieInCar();
    }
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&gameObject());
}

} // namespace Game
