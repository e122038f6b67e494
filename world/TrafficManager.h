#pragma once
// The traffic and pedestrian population manager: loads the road and sidewalk graphs from their text
// assets and files their points by world sector, works out which pedestrians walk which part of the city,
// fills the pools at start, tops up the cars and pedestrians of the active sectors every half second,
// hands out the slots other drivers and fighters take, and answers the lane and route questions of
// drivers and pedestrians.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/timing/SlowUpdateProc.h"

#include "core/NotInitializedError.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "world/traffic/CivilianWeightObject.h"
#include "world/traffic/PrefabDistribution.h"
#include "world/traffic/RoadPoint.h"
#include "world/traffic/SectorIndex.h"
#include "world/traffic/VehicleDriversWeight.h"

namespace Game {
class BaseNPC;
class SmartHumanoidController;
class TrafficDriver;
namespace Vehicle {
class DrivableVehicle;
}
} // namespace Game

namespace Game::Traffic {

class TrafficManager : public Engine::Component {
    VANTAGE_COMPONENT("TrafficManager")
public:
    // The longest segment the run-time graph holds.
    static constexpr float NodesMaxDistance = 50.f;
    // Road lane points are lifted this far above the graph.
    static constexpr float LinePointUpShift = 0.5f;

    using SpawnAtPoint = bool (TrafficManager::*)(RoadPoint& point);

    // What makes a spawn place occupied.
    uint32_t CollisionDetectionLayes = 0;
    float RoadLineSize = 3.f;      // lane width on the road graph
    float SideWalkLineSize = 0.3f; // lane width on the sidewalk graph
    Engine::Ref<Engine::SceneObject> TrafficDriverPrefab;
    Engine::Ref<Engine::SceneObject> AutopilotPrefab;
    Engine::Ref<Engine::SceneObject> TransformerAutopilotPrefab;
    std::vector<Engine::Ref<Engine::SceneObject>> VehiclesPrefab;
    std::vector<Engine::Ref<Engine::SceneObject>> CopVehiclesPrefab;
    std::vector<Engine::Ref<Engine::SceneObject>> TransformerVehiclesPrefab;
    std::vector<Engine::Ref<Engine::SceneObject>> OnlyPlayerVehicles; // pooled only, never spawned here
    Engine::Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;
    // Population targets; the quality settings and the density control replace them.
    int32_t MaxCountVehicles = 5;
    int32_t MaxCountPedestrians = 5;
    // How many NPCs may fight with a smart controller at once, and how many are switched to one per step;
    // the rest wait aiming in the queue.
    int32_t MaxCountSmartControllers = 5;
    int32_t SmartSwitchingPerFrame = 3;
    bool DebugShowMessages = false;
    bool DebugShowLines = false;
    // Paths of the graphs' text assets under assets/.
    std::string SerializedMapForVehicle;
    std::string SerializedMapForPedestrian;
    // The weight objects lie under this object.
    Engine::Ref<Engine::SceneObject> CiviliansWeightPoints;
    float CopsSpawnCooldown = 1.f;
    int32_t CopsPerStar = 1;
    float TransformerSpawnCooldown = 0.f;
    int32_t TransformersMaxCountOnHighLevel = 3;

    bool transformersSpawnTimeReset = false;

    ~TrafficManager() override;

    // For callers that go on without traffic.
    static bool InstanceExists() { return instance_ != nullptr; }
    static TrafficManager& Instance() {
        if (!instance_) throw NotInitializedError("TrafficManager");
        return *instance_;
    }

    // A revived hero gives the traffic's transformers a full wait before the next spawn.
    void ResetTransformersSpawnTime();
    void UpdateTransformerSpawnRate();
    // The transformer cap for the hero's level; setting stores a multiple of 3.
    int TransformersMaxCount() const;
    void SetTransformersMaxCount(int value);

    // Set-up: the pedestrian mix of every sector with sidewalks, and the pools filled at start.
    void InitDistribution();
    void PreInitPrefabs();
    // None for a sector without a mix.
    const PrefabDistribution* PedestrianDistribution(int sector) const;

    // Population: one step tops up one car and one pedestrian where short of the targets.
    void PopulationStep();
    int SpawnTraffic(int countToSpawn, const SectorIndex& sectorToPoints, SpawnAtPoint spawnAtPoint);
    bool SpawnVehicleAtPoint(RoadPoint& point);
    bool SpawnPedestrtianAtPoint(RoadPoint& point);
    // A civilian car of `prefab` driving from `from` towards `to` in lane `line`, placed at that lane's start;
    // none when the template is no vehicle or the traffic has no driver template.
    Vehicle::DrivableVehicle* SpawnVehicle(Engine::SceneObject& prefab, RoadPoint& from, RoadPoint& to, int line);
    bool CheckCopsSpawn();
    void CalmDownTraffic();
    void ChangeTrafficDensity(float value);
    // A civilian car that left the active sectors unseen goes back to the pool.
    void TrafficVehicleOutOfRange(Vehicle::DrivableVehicle& vehicle, TrafficDriver* trafficDriver = nullptr);

    // Slots other drivers and fighters take and give back.
    void TakePedestrianSlot(BaseNPC* npc);
    void FreePedestrianSlot();
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }
    void TakeSmartSlot();
    void FreeSmartSlot();

    int CurrentVehicleCount() const { return currentVehicleCount; }
    int CurrentPedestrianCount() const { return currentPedestrianCount; }
    int CurrentCopsVehicleCount() const { return currentCopsVehicleCount; }
    int CurrentTransformersCount() const { return currentTransformersCount; }
    int MaxCopsVehicle() const { return maxCopsVehicle; }
    int CurrStarsCount() const { return currStarsCount; }
    const std::vector<Engine::Ref<Vehicle::DrivableVehicle>>& SpawnedVehicles() const { return spawnedVehicle; }
    const std::vector<Engine::Ref<BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }
    const std::vector<Engine::Ref<CivilianWeightObject>>& CivilianWeightObjects() const {
        return civilianWeightObjects;
    }

    // Files points under their world sector and in a flat list, in array order.
    static void AddPoints(const RoadPointList& points, SectorIndex& sectorToPoint,
                          std::vector<RoadPoint*>& listPoints);

    // Lanes and routes. All traffic keeps to the right of the centre line; lane 1 is next to it.
    static Engine::Vector3 CrossRoadShift(const RoadPoint& atPoint, const Engine::Vector3& lineDirection,
                                          float shiftValue);
    static Engine::Vector3 LineNormal(const RoadPoint& normalPoint, const RoadPoint& oppositePoint,
                                      float& turnRadius);
    static float CalculateSpacerLineWidth(const RoadPoint& firsPoint, const RoadPoint& secondPoint);
    void CalcTargetPoint(const RoadPoint& from, const RoadPoint& to, int line, Engine::Vector3& startLine,
                         Engine::Vector3& endLine) const;
    void CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int line,
                                 Engine::Vector3& startLine, Engine::Vector3& endLine) const;
    // Moves a mover that reached `to` on to its next segment and lane.
    void GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line);
    static RoadPoint* BestDestinationPoint(const RoadPoint& point, std::mt19937& random);
    RoadPoint* BestDestinationPoint(const RoadPoint& point) { return BestDestinationPoint(point, random_); }
    // The sidewalk point nearest `pos` in its own sector; none when that sector has none.
    RoadPoint* FindClosestPedestrianPoint(const Engine::Vector3& pos) const;

    // Editing: turns the older links of every node under this object into links.
    void ProblemFixer();

    const SectorIndex& sectorToRoadPoints() const { return sectorToRoadPoints_; }
    const SectorIndex& sectorToSidewalkPoints() const { return sectorToSidewalkPoints_; }
    const std::vector<RoadPoint*>& listRoadPoints() const { return listRoadPoints_; }
    const std::vector<RoadPoint*>& listPointsSidewalk() const { return listPointsSidewalk_; }

    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    // Queues an NPC that does not fight yet for a smart controller; served first in, first out while
    // fewer than the maximum run. A queued NPC that goes back to the pool leaves the queue.
    void EnrollSmartSlotQueue(BaseNPC& npc);
    int SmartSlotsInUse() const { return smartSlotsInUse; }
    size_t SmartQueueLength() const { return smartQueue.size(); }
    void ServeSmartSlotQueue();
    void ProceedSmartSlots() { ServeSmartSlotQueue(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("CollisionDetectionLayes", &TrafficManager::CollisionDetectionLayes);
        t.Field("RoadLineSize", &TrafficManager::RoadLineSize);
        t.Field("SideWalkLineSize", &TrafficManager::SideWalkLineSize);
        t.Field("TrafficDriverPrefab", &TrafficManager::TrafficDriverPrefab);
        t.Field("AutopilotPrefab", &TrafficManager::AutopilotPrefab);
        t.Field("TransformerAutopilotPrefab", &TrafficManager::TransformerAutopilotPrefab);
        t.Field("VehiclesPrefab", &TrafficManager::VehiclesPrefab);
        t.Field("CopVehiclesPrefab", &TrafficManager::CopVehiclesPrefab);
        t.Field("TransformerVehiclesPrefab", &TrafficManager::TransformerVehiclesPrefab);
        t.Field("OnlyPlayerVehicles", &TrafficManager::OnlyPlayerVehicles);
        t.Field("VehicleDriversWeight", &TrafficManager::VehicleDriversWeight);
        t.Field("MaxCountVehicles", &TrafficManager::MaxCountVehicles);
        t.Field("MaxCountPedestrians", &TrafficManager::MaxCountPedestrians);
        t.Field("MaxCountSmartControllers", &TrafficManager::MaxCountSmartControllers);
        t.Field("SmartSwitchingPerFrame", &TrafficManager::SmartSwitchingPerFrame);
        t.Field("DebugShowMessages", &TrafficManager::DebugShowMessages);
        t.Field("DebugShowLines", &TrafficManager::DebugShowLines);
        t.Field("SerializedMapForVehicle", &TrafficManager::SerializedMapForVehicle);
        t.Field("SerializedMapForPedestrian", &TrafficManager::SerializedMapForPedestrian);
        t.Field("CiviliansWeightPoints", &TrafficManager::CiviliansWeightPoints);
        t.Field("CopsSpawnCooldown", &TrafficManager::CopsSpawnCooldown);
        t.Field("CopsPerStar", &TrafficManager::CopsPerStar);
        t.Field("TransformerSpawnCooldown", &TrafficManager::TransformerSpawnCooldown);
        t.Field("TransformersMaxCountOnHighLevel", &TrafficManager::TransformersMaxCountOnHighLevel);
        t.Operation("ProblemFixer", &TrafficManager::ProblemFixer);
        t.Operation("ChangeTrafficDensity", &TrafficManager::ChangeTrafficDensity);
        t.Operation("CalmDownTraffic", &TrafficManager::CalmDownTraffic);
    }

private:
    void LoadGraphs();
    bool LoadGraph(const std::string& asset, const char* field, RoadGraph& graph, SectorIndex& sectors,
                   std::vector<RoadPoint*>& list);
    void CalcLine(const RoadPoint& from, const RoadPoint& to, int line, float lineSize, float shift,
                  float lift, Engine::Vector3& startLine, Engine::Vector3& endLine) const;

    static inline TrafficManager* instance_ = nullptr;

    RoadGraph roadGraph_;
    RoadGraph sidewalkGraph_;
    SectorIndex sectorToRoadPoints_;
    SectorIndex sectorToSidewalkPoints_;
    std::vector<RoadPoint*> listRoadPoints_;
    std::vector<RoadPoint*> listPointsSidewalk_;
    std::mt19937 random_{std::random_device{}()};
    std::vector<Engine::Ref<BaseNPC>> smartQueue;
    int smartSlotsInUse = 0;

    std::optional<SlowUpdateProc> slowUpdateProc;
    std::unordered_map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Engine::Ref<CivilianWeightObject>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;
    std::vector<Engine::Ref<Vehicle::DrivableVehicle>> spawnedVehicle;
    std::vector<Engine::Ref<BaseNPC>> spawnedNpcs;
    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    int currentTransformersCount = 0;
    int currentPedestrianCount = 0;
    double lastTransformerSpawnTime = 0;
    double lastCopsSpawnTime = -1e9;
    float deffTransformerSpawnTime = 0;

    void LeaveSmartQueue(Engine::SceneObject& npcObject);
    void OnSmartControllerReturned(Engine::SceneObject& controllerObject);
    Vehicle::DrivableVehicle* SpawnCivilianVehicle(Engine::SceneObject& prefab, RoadPoint& from, RoadPoint& to,
                                                   int line, const Engine::Vector3& start, const Engine::Vector3& end);
    enum class VehicleKind { Civilian, Police, Transformer };
    // A police or robot car under its autopilot, counted and listed like the others.
    Vehicle::DrivableVehicle* SpawnChasingVehicle(Engine::SceneObject& prefab, bool transformer,
                                                  const Engine::Vector3& start, const Engine::Vector3& end);
    // The figure at the wheel of a civilian car, from the drivers' mix; it goes back with the car.
    void SeatDriverFigure(Vehicle::DrivableVehicle& vehicle, const Engine::SceneObject& vehicleTemplate,
                          const Engine::Transform& place);
    void OnTrafficVehicleReturned(Engine::SceneObject& vehicleObject);
    void OnSpawnedNpcReturned(Engine::SceneObject& npcObject);
    void OnTakenPedestrianReturned(Engine::SceneObject& npcObject);
    static double Now();
};

} // namespace Game::Traffic

namespace Game {
using Traffic::TrafficManager;
}
