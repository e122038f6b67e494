/*
 * Empties the given gun references, shuts down the ranged weapons among them and returns the
 * objects to the pool.
 */
#include "vehicles/PooledGuns.h"

#include "combat/RangedWeapon.h"
#include "core/pool/PoolManager.h"

namespace Game::Vehicle {

void ReturnGunsToPool(std::initializer_list<Engine::Ref<Engine::SceneObject>*> held) {
    // Without a pool the guns are still shut down and the references cleared.
    PoolManager* pool = PoolManager::InstanceExists() ? &PoolManager::Instance() : nullptr;
    for (Engine::Ref<Engine::SceneObject>* ref : held) {
        Engine::SceneObject* o = ref->get();
        *ref = nullptr;
        // An empty slot is skipped, so callers may pass references that hold no gun.
        if (!o) continue;
        if (auto* weapon = o->GetComponent<Weapons::RangedWeapon>()) {
            weapon->DeInit();
            weapon->InflictDamageEvent = nullptr;
            weapon->PerformAttackEvent = nullptr;
        }
        if (pool) pool->ReturnToPool(o);
    }
}

} // namespace Game::Vehicle
