#pragma once
// The city's road and sidewalk graphs, authored as nodes in an editing scene the way a designer would
// (a node at every junction and along the roads, the sidewalks round every block and across every zebra),
// then cured and turned into the two text assets by the road-network preprocessor.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tools/city/Junctions.h"
#include "world/traffic/Node.h"

namespace City {

struct TrafficNetwork {
    // Builds both graphs' nodes into `scene`, under "VehicleNodes" and "PedestrianNodes".
    TrafficNetwork(const CityPlan& plan, const std::vector<Junction>& junctions, Engine::Scene& scene);

    Engine::SceneObject* vehicleNodes = nullptr;
    Engine::SceneObject* pedestrianNodes = nullptr;
    std::vector<Game::Traffic::Node*> roadNodes, walkNodes;
    // The junction each road node stands for, by the node object's name.
    std::map<std::string, const Junction*> junctionOf;
    std::vector<std::string> problems; // what could not be placed, for the generator to report
};

// The text of the graph made of `nodes`: cured, then built by the preprocessor. `depth` receives how
// many points deep the text nests.
std::string BuildRoadText(Engine::Scene& scene, const std::vector<Game::Traffic::Node*>& nodes, int& depth);

} // namespace City
