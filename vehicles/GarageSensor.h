/*
 * Declares the sensor with its single shared instance, the list of vehicles inside and the state
 * of a pending swap, which passes from SpawnNewVehicle to the periodic retry.
 */
#pragma once
// The trigger volume of the player's garage: it clears the garage of stray vehicles and swaps the garage
// vehicle when the player chooses another one, once nobody stands in the way.
#include <vector>

#include "core/timing/SlowUpdateProc.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "world/ObjectRespawnerBase.h"

namespace Game::Vehicle {

class VehicleSource;

class GarageSensor : public Engine::Component {
    VANTAGE_COMPONENT("GarageSensor")
public:
    // Seconds between retries, and also how long a sighting of a person can hold garageOccupied
    // up.
    static constexpr float SlowUpdatePeriod = 1.f;

    Engine::Ref<ObjectRespawnerBase> GarageRespawner;

    GarageSensor();
    ~GarageSensor() override;
    static GarageSensor* Instance() { return instance_; }

    void SpawnNewVehicle(Engine::SceneObject* newVehiclePrefab);
    // Not a plain query: it returns the vehicles inside to the pool and prunes the list before it
    // answers.
    bool CheckSpawnAvaible();

    bool GarageOccupied() const { return garageOccupied; }
    bool SpawnRequest() const { return spawnRequest; }
    size_t EnteredCount() const { return enteredVehicles.size(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        t.Field("GarageRespawner", &GarageSensor::GarageRespawner);
    }

private:
    void SlowUpdate();
    bool PlayerInside(const Engine::SceneObject& vehicle) const;

    static inline GarageSensor* instance_ = nullptr;
    std::vector<Engine::Ref<VehicleSource>> enteredVehicles;
    // Scratch list of CheckSpawnAvaible, emptied before that method returns true or false at its
    // end.
    std::vector<Engine::Ref<VehicleSource>> toRemove;
    SlowUpdateProc slowUpdateProc;
    bool garageOccupied = false;
    bool spawnRequest = false;
    // The prefab still to be placed; null once the respawner has taken it.
    Engine::Ref<Engine::SceneObject> newVehicle;
};

} // namespace Game::Vehicle
