/*
 * Brings the traffic up: reads both graphs, files their points by sector, then sets up the
 * population step and the pools; from there the physics step drives the population and the smart
 * slot queue. The graphs are loaded first, and SectorManager has to exist by then, or they stay
 * empty. Each graph owns its points, while its sector index and flat list hold raw pointers to
 * them, so LoadGraph clears all three before reading.
 */
#include "world/TrafficManager.h"

#include <exception>

#include "core/sectors/SectorManager.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "world/traffic/Node.h"
#include "world/traffic/RoadNetworkText.h"

namespace Game::Traffic {

TrafficManager::~TrafficManager() {
    if (instance_ == this) instance_ = nullptr;
}

void TrafficManager::OnCreate() {
    // The first manager created holds the instance; a later one leaves it alone, and clean-up
    // clears it only when its holder goes.
    if (!instance_) instance_ = this;
    LoadGraphs();
    slowUpdateProc.emplace([this] { PopulationStep(); }, 0.5f);
    civilianWeightObjects.clear();
    if (Engine::SceneObject* root = CiviliansWeightPoints.get())
        for (CivilianWeightObject* w : root->GetComponentsInChildren<CivilianWeightObject>(true))
            civilianWeightObjects.emplace_back(w);
    InitDistribution();
    PreInitPrefabs();
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    SetTransformersMaxCount(TransformersMaxCountOnHighLevel);
    // Room for the targets' maxima, so topping up never grows these on the way.
    spawnedVehicle.reserve(32);
    spawnedNpcs.reserve(32);
    currentActiveSectors.reserve(64);
}

void TrafficManager::OnPhysicsStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
    ServeSmartSlotQueue();
}

void TrafficManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void TrafficManager::LoadGraphs() {
    // A graph that fails to load does not keep the other from loading.
    LoadGraph(SerializedMapForVehicle, "SerializedMapForVehicle", roadGraph_, sectorToRoadPoints_,
              listRoadPoints_);
    LoadGraph(SerializedMapForPedestrian, "SerializedMapForPedestrian", sidewalkGraph_,
              sectorToSidewalkPoints_, listPointsSidewalk_);
}

bool TrafficManager::LoadGraph(const std::string& asset, const char* field, RoadGraph& graph,
                               SectorIndex& sectors, std::vector<RoadPoint*>& list) {
    graph.Clear();
    sectors.clear();
    list.clear();
    if (asset.empty()) {
        Engine::Log::Error(std::string("Missing ") + field, gameObject().name());
        return false;
    }
    std::optional<std::string> text;
    try {
        text = Engine::Resources::LoadText(asset);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(field) + ": " + e.what(), gameObject().name());
        return false;
    }
    if (!text) {
        Engine::Log::Error(std::string(field) + ": " + asset + " cannot be read; the graph stays empty",
                           gameObject().name());
        return false;
    }
    if (!RoadNetworkText::Read(*text, asset, graph)) return false;
    if (!SectorManager::InstanceExists()) {
        Engine::Log::Error(std::string(field) + ": SectorManager is not initialized, so " + asset +
                               " cannot be filed by sector",
                           gameObject().name());
        // Emptied again, so the graph does not keep points that its sector index and list do not
        // know.
        graph.Clear();
        return false;
    }
    AddPoints(graph.points(), sectors, list);
    return true;
}

// Appends without clearing, so points given twice are filed twice; LoadGraph empties both
// containers first. A sector gets its entry with its first point, so a sector without points has
// none.
void TrafficManager::AddPoints(const RoadPointList& points, SectorIndex& sectorToPoint,
                               std::vector<RoadPoint*>& listPoints) {
    const SectorGrid grid = SectorManager::Instance().Grid();
    listPoints.reserve(listPoints.size() + points.size());
    for (const auto& p : points) {
        listPoints.push_back(p.get());
        sectorToPoint[grid.GetSector(p->Point)].push_back(p.get());
    }
}

// The older Links list is left as it is. Each new link is added on the node's own side only, with
// just its neighbour set, and the graphs already loaded are not touched.
void TrafficManager::ProblemFixer() {
    for (Node* node : gameObject().GetComponentsInChildren<Node>(true))
        for (const auto& old : node->Links) {
            // Migrating twice, or a link already made by hand, must not count the neighbour twice.
            if (!old || node->IsLinkedTo(old.get())) continue;
            NodeLink link;
            link.Link = old;
            node->NodeLinks.push_back(link);
        }
}

} // namespace Game::Traffic
