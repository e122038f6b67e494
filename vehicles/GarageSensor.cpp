/*
 * Keeps a list of the vehicles standing in the trigger and a flag for people, and uses both to
 * decide when the garage vehicle may be swapped. The trigger callbacks feed that state;
 * SpawnNewVehicle asks CheckSpawnAvaible, which itself sends parked vehicles back to the pool, and
 * then hands the prefab to the respawner or leaves a request. SlowUpdate, driven by the physics
 * step, retries the request until the swap succeeds or the sensor is disabled.
 */
#include "vehicles/GarageSensor.h"

#include <algorithm>

#include "character/interaction/PlayerInteractionsManager.h"
#include "core/pool/PoolManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleSource.h"

namespace Game::Vehicle {

GarageSensor::GarageSensor() : slowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod) {}

GarageSensor::~GarageSensor() {
    // Cleared only if it still points here, so a sensor registered later keeps its place when an
    // older one goes.
    if (instance_ == this) instance_ = nullptr;
}

void GarageSensor::OnCreate() {
    instance_ = this;
}

void GarageSensor::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void GarageSensor::OnEnable() {
    // OnDisable drops the request but keeps newVehicle, so a swap that was still waiting is tried
    // again here.
    if (newVehicle) SpawnNewVehicle(newVehicle.get());
}

void GarageSensor::OnDisable() {
    spawnRequest = false;
}

void GarageSensor::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void GarageSensor::SlowUpdate() {
    // The retry comes before the reset: garageOccupied holds what OnTriggerStay reported since the
    // last slow update, and clearing it first would let a swap through while somebody stands
    // there.
    if (spawnRequest) SpawnNewVehicle(newVehicle.get());
    garageOccupied = false;
}

void GarageSensor::OnTriggerEnter(Engine::Collider& other) {
    auto* source = other.GetComponent<VehicleSource>();
    if (!source) return;
    // A source already listed is skipped, so EnteredCount counts it once.
    for (const auto& s : enteredVehicles)
        if (s.get() == source) return;
    enteredVehicles.emplace_back(source);
}

void GarageSensor::OnTriggerExit(Engine::Collider& other) {
    auto* source = other.GetComponent<VehicleSource>();
    if (!source) return;
    std::erase_if(enteredVehicles,
                  [source](const Engine::Ref<VehicleSource>& s) { return s.get() == source; });
}

void GarageSensor::OnTriggerStay(Engine::Collider& other) {
    // Somebody standing there: a vehicle's other colliders and the fixed world around are not a person.
    if (!other.attachedRigidbody() || other.GetComponent<VehicleSource>() ||
        other.GetComponentInParent<DrivableVehicle>())
        return;
    garageOccupied = true;
}

bool GarageSensor::PlayerInside(const Engine::SceneObject& vehicle) const {
    PlayerInteractionsManager* m = PlayerInteractionsManager::Instance();
    Engine::SceneObject* hero = m ? m->PlayerObject() : nullptr;
    // The hero counts as inside while his transform hangs under the vehicle's; the vehicle object
    // itself being the hero does not count.
    return hero && hero != &vehicle && hero->transform().IsChildOf(vehicle.transform());
}

bool GarageSensor::CheckSpawnAvaible() {
    ObjectRespawnerBase* respawner = GarageRespawner.get();
    Engine::SceneObject* current = respawner ? respawner->GetControlledObject() : nullptr;
    if (current) {
        // The vehicle the respawner controls blocks the swap while the hero is in it, and also
        // while it is away from the trigger.
        if (PlayerInside(*current)) return false;
        const auto* source = current->GetComponentInChildren<VehicleSource>(true);
        const bool inGarage = source && std::any_of(enteredVehicles.begin(), enteredVehicles.end(),
                                                    [source](const Engine::Ref<VehicleSource>& s) {
                                                        return s.get() == source;
                                                    });
        if (!inGarage) return false;
    }
    if (garageOccupied) return false;
    // A vehicle given back leaves the trigger at once, which edits the list: walk a copy.
    const std::vector<Engine::Ref<VehicleSource>> inside = enteredVehicles;
    for (const auto& s : inside) {
        VehicleSource* source = s.get();
        if (!source) {
            toRemove.push_back(s);
            continue;
        }
        DrivableVehicle* body = source->RootVehicle();
        // A vehicle skipped here, or refused by the pool, stays in the list, so the final empty()
        // check answers false.
        if (!body || PlayerInside(body->gameObject())) continue;
        if (PoolManager::InstanceExists() && PoolManager::Instance().ReturnToPool(&body->gameObject()))
            toRemove.push_back(s);
    }
    std::erase_if(enteredVehicles, [this](const Engine::Ref<VehicleSource>& s) {
        return !s.get() ||
               std::any_of(toRemove.begin(), toRemove.end(),
                           [&s](const Engine::Ref<VehicleSource>& r) { return r.get() == s.get(); });
    });
    toRemove.clear();
    return enteredVehicles.empty();
}

void GarageSensor::SpawnNewVehicle(Engine::SceneObject* newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    ObjectRespawnerBase* respawner = GarageRespawner.get();
    if (!respawner) return;
    if (CheckSpawnAvaible()) {
        // spawnRequest is read before it is reset: the second argument is true for a swap done at
        // once and false for one that had to wait.
        respawner->SetNewObject(newVehiclePrefab, !spawnRequest);
        newVehicle = nullptr;
        spawnRequest = false;
        return;
    }
    respawner->ObjectPrefab = newVehiclePrefab;
    // A sensor that is inactive or disabled makes no request; newVehicle stays set and OnEnable
    // picks it up.
    if (gameObject().activeInHierarchy() && enabled()) spawnRequest = true;
}

} // namespace Game::Vehicle
