#pragma once
// The traffic and pedestrian population manager. What it does so far: loads the road and sidewalk
// graphs from their text assets and files their points by world sector, answers the lane and route
// questions of drivers and pedestrians, and keeps the live maxima the quality settings and the density
// control set. The population of the sectors around the player builds on this.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/NotInitializedError.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "world/traffic/RoadPoint.h"
#include "world/traffic/SectorIndex.h"

namespace Game {
class BaseNPC;
class SmartHumanoidController;
} // namespace Game

namespace Game::Traffic {

class TrafficManager : public Engine::Component {
    VANTAGE_COMPONENT("TrafficManager")
public:
    // The longest segment the run-time graph holds.
    static constexpr float NodesMaxDistance = 50.f;
    // Road lane points are lifted this far above the graph.
    static constexpr float LinePointUpShift = 0.5f;

    int32_t MaxCountVehicles = 5;
    int32_t MaxCountPedestrians = 5;
    float RoadLineSize = 3.f;      // lane width on the road graph
    float SideWalkLineSize = 0.3f; // lane width on the sidewalk graph
    bool DebugShowMessages = false;
    bool DebugShowLines = false;
    // Paths of the graphs' text assets under assets/.
    std::string SerializedMapForVehicle;
    std::string SerializedMapForPedestrian;

    bool transformersSpawnTimeReset = false;
    // How many NPCs may fight with a smart controller at once; the rest wait aiming in the queue.
    int32_t MaxSmartControllers = 12;

    ~TrafficManager() override;

    // For callers that go on without traffic.
    static bool InstanceExists() { return instance_ != nullptr; }
    static TrafficManager& Instance() {
        if (!instance_) throw NotInitializedError("TrafficManager");
        return *instance_;
    }

    // A revived hero gives the traffic's transformers a full wait before the next spawn; the spawns
    // read and clear the request.
    void ResetTransformersSpawnTime() { transformersSpawnTimeReset = true; }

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

    // Pedestrians and police cars that other subsystems bring into the city count against the limits too;
    // whoever takes a slot frees it.
    void TakePedestrianSlot(BaseNPC* /*npc*/) { ++currentPedestrianCount; }
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    int CurrentPedestrianCount() const { return currentPedestrianCount; }
    int CurrentCopsVehicleCount() const { return currentCopsVehicleCount; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override { ServeSmartSlotQueue(); }

    template <class B> static void Describe(B& t) {
        t.Field("MaxCountVehicles", &TrafficManager::MaxCountVehicles);
        t.Field("MaxCountPedestrians", &TrafficManager::MaxCountPedestrians);
        t.Field("RoadLineSize", &TrafficManager::RoadLineSize);
        t.Field("SideWalkLineSize", &TrafficManager::SideWalkLineSize);
        t.Field("DebugShowMessages", &TrafficManager::DebugShowMessages);
        t.Field("DebugShowLines", &TrafficManager::DebugShowLines);
        t.Field("SerializedMapForVehicle", &TrafficManager::SerializedMapForVehicle);
        t.Field("SerializedMapForPedestrian", &TrafficManager::SerializedMapForPedestrian);
        t.Field("MaxSmartControllers", &TrafficManager::MaxSmartControllers);
        t.Operation("ProblemFixer", &TrafficManager::ProblemFixer);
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
    int currentPedestrianCount = 0;
    int currentCopsVehicleCount = 0;

    void LeaveSmartQueue(Engine::SceneObject& npcObject);
    void FreeSmartSlot(Engine::SceneObject& controllerObject);
};

} // namespace Game::Traffic

namespace Game {
using Traffic::TrafficManager;
}
