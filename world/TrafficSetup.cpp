// Set-up of the traffic at scene start: the pedestrian mix of every sector and the pools.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseNPC.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/VehicleStatus.h"
#include "world/TrafficManager.h"

namespace Game::Traffic {

// Null means the sector has no mix, and the spawner then makes no pedestrian there. The pointer
// goes into the map, so it must not be kept across InitDistribution, which clears it.
const PrefabDistribution* TrafficManager::PedestrianDistribution(int sector) const {
    auto it = sectorToPedestrianDestribution.find(sector);
    return it == sectorToPedestrianDestribution.end() ? nullptr : &it->second;
}

// Builds the mix of each sidewalk sector in two passes. First every weight object supplies the
// sectors around its own; then sectors still without a mix get a blend of the nearest weight
// objects. The sidewalk points must be indexed beforehand, since only their sectors are
// considered.
void TrafficManager::InitDistribution() {
    sectorToPedestrianDestribution.clear();
    if (!SectorManager::InstanceExists()) return;
    const SectorManager& sectors = SectorManager::Instance();
    PoolManager* pool = PoolManager::InstanceExists() ? &PoolManager::Instance() : nullptr;
    for (const Engine::Ref<CivilianWeightObject>& ref : civilianWeightObjects) {
        CivilianWeightObject* w = ref.get();
        if (!w) continue;
        // Only reported: the object still takes part in the averaging below.
        if (!w->Distribution.Usable())
            Engine::Log::Error("Weight object '" + w->LogName() +
                                   "' has no pedestrians to choose from: its weights sum to 0",
                               gameObject().name());
        for (const Chance& c : w->Distribution.Chances) {
            Engine::SceneObject* prefab = c.Prefab.get();
            // An unsuitable prefab is reported and not pooled, but its entry stays in the
            // distribution. SpawnPedestrtianAtPoint therefore tests for BaseNPC again after
            // drawing.
            if (!prefab || !prefab->GetComponent<BaseNPC>()) {
                Engine::Log::Error("Weight object '" + w->LogName() + "' contains not suitable prefab = " +
                                       (prefab ? prefab->name() : std::string("None")),
                                   gameObject().name());
                continue;
            }
            if (pool) pool->InitPoolingPrefab(*prefab, 2);
        }
        const int k = sectors.GetSector(w->transform().position());
        for (int s : sectors.GetAroundSectors(k)) {
            // Sectors without sidewalk points never spawn pedestrians, so they need no mix.
            if (!sectorToSidewalkPoints_.Contains(s)) continue;
            auto it = sectorToPedestrianDestribution.find(s);
            // Overlapping weight objects are merged one at a time, in list order: the mix so far
            // is averaged with the next object's distribution.
            if (it != sectorToPedestrianDestribution.end())
                it->second = PrefabDistribution::AverageDistribution({&it->second, &w->Distribution});
            else
                sectorToPedestrianDestribution.emplace(s, w->Distribution);
        }
    }
    if (civilianWeightObjects.empty()) return;
    std::vector<float> distances;
    std::vector<std::pair<const PrefabDistribution*, float>> near;
    for (const auto& [k, points] : sectorToSidewalkPoints_) {
        // Sectors served by the first pass keep their mix; distance blending only fills the gaps.
        if (sectorToPedestrianDestribution.count(k)) continue;
        distances.clear();
        near.clear();
        // One distance is stored per weight object, dead references included, so that distances[i]
        // keeps matching civilianWeightObjects[i]. The huge value puts the dead ones last, and the
        // loop below skips them anyway.
        for (const auto& w : civilianWeightObjects)
            distances.push_back(w ? sectors.DistanceInSectors(k, sectors.GetSector(w->transform().position()))
                                  : 1e9f);
        float cutOff = 1e30f;
        // Takes the third smallest distance as the limit: for 4, 1, 3, 2 it is 3, so the objects
        // at 1, 3 and 2 are used. With one or two objects the limit lets them all in. A copy is
        // partitioned because nth_element reorders its input.
        if (distances.size() > 2) {
            std::vector<float> sorted = distances;
            std::nth_element(sorted.begin(), sorted.begin() + 2, sorted.end());
            cutOff = sorted[2];
        }
        // The limit is inclusive, so ties can admit more than three: distances 1, 2, 2, 2 use all
        // four.
        for (size_t i = 0; i < civilianWeightObjects.size(); ++i)
            if (const CivilianWeightObject* w = civilianWeightObjects[i].get(); w && distances[i] <= cutOff)
                near.emplace_back(&w->Distribution, distances[i]);
        PrefabDistribution& mix = sectorToPedestrianDestribution[k] =
            PrefabDistribution::AverageDistanceDistribution(near);
        if (DebugShowLines)
            Engine::Log::Info("Sector #" + std::to_string(k) + "\n" + mix.GetStatusForLog(), gameObject().name());
    }
}

// Asks the pool to prepare the templates the traffic draws on, before they are needed. Parts
// shared by several templates are gathered first and requested once each.
void TrafficManager::PreInitPrefabs() {
    if (!PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    std::vector<Engine::SceneObject*> collected;
    std::unordered_set<const Engine::SceneObject*> seen;
    // Null is ignored, so callers can pass optional parts directly. The set detects repeats, while
    // the vector keeps a stable order that does not depend on pointer hashing.
    auto collect = [&](Engine::SceneObject* o) {
        if (o && seen.insert(o).second) collected.push_back(o);
    };
    for (const auto& ref : civilianWeightObjects)
        if (const CivilianWeightObject* w = ref.get())
            for (const Chance& c : w->Distribution.Chances)
                if (Engine::SceneObject* prefab = c.Prefab.get())
                    if (BaseNPC* npc = prefab->GetComponent<BaseNPC>()) {
                        collect(prefab);
                        // The controllers an NPC can switch to are separate prefabs, so they are
                        // gathered along with it.
                        for (const auto& link : npc->Controllers)
                            if (BaseControllerNPC* controller = link.Controller.get()) collect(&controller->gameObject());
                    }
    // A seated figure comes with its model and the NPC it turns into when it leaves the car; the default
    // figure sits in most cars, so it is filled too.
    auto collectFigure = [&](Engine::SceneObject* prefab) {
        const auto* figure = prefab ? prefab->GetComponent<Vehicle::DummyDriver>() : nullptr;
        if (!figure) return;
        collect(prefab);
        collect(figure->DriverModel.get());
        // The figure's NPC is taken only when it really carries a BaseNPC; the model has no such
        // condition.
        if (Engine::SceneObject* npc = figure->DriverNPC.get(); npc && npc->GetComponent<BaseNPC>()) collect(npc);
    };
    if (const Traffic::VehicleDriversWeight* drivers = VehicleDriversWeight.get()) {
        for (const VehicleDistribution& entry : drivers->VehicleDistributions)
            for (const Chance& c : entry.Distribution.Chances) collectFigure(c.Prefab.get());
        collectFigure(drivers->DefaultDriver.get());
    }
    const std::vector<Engine::Ref<Engine::SceneObject>>* arrays[] = {&VehiclesPrefab, &CopVehiclesPrefab,
                                                                      &TransformerVehiclesPrefab, &OnlyPlayerVehicles};
    // A template without one of its parts is skipped for that part, not taken as an error here: the
    // vehicle reports its own set-up when it is made.
    for (const auto* list : arrays)
        for (const auto& ref : *list) {
            Engine::SceneObject* prefab = ref.get();
            auto* vehicle = prefab ? prefab->GetComponent<Vehicle::DrivableVehicle>() : nullptr;
            if (!vehicle) continue;
            // The vehicle's specifics, controller and destroyed replacement are separate prefabs
            // from the vehicle, so preparing the vehicle alone would not cover them.
            if (Vehicle::VehicleSpecific* specific = vehicle->VehicleSpecificPrefab.get()) collect(&specific->gameObject());
            collect(vehicle->VehicleControllerPrefab.get());
            if (auto* status = prefab->GetComponentInChildren<Vehicle::VehicleStatus>(true))
                collect(status->DestroyReplace.get());
        }
    for (Engine::SceneObject* driver : {TrafficDriverPrefab.get(), AutopilotPrefab.get(), TransformerAutopilotPrefab.get()})
        if (driver) pool.InitPoolingPrefab(*driver, 5);
    for (const auto* list : arrays)
        for (const auto& ref : *list)
            if (Engine::SceneObject* prefab = ref.get()) pool.InitPoolingPrefab(*prefab, 5);
    // Comes last, when every gathering loop has run and the list is complete.
    for (Engine::SceneObject* o : collected) pool.InitPoolingPrefab(*o, 5);
}

} // namespace Game::Traffic
