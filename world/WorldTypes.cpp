/*
 * Gathers the registration of the world's component types, from traffic control and road editing
 * tools to respawning, in a single call, and hands over to the road-network text code for the
 * value types its format needs.
 */
#include "world/WorldTypes.h"

#include "engine/scene/ComponentType.h"
#include "world/NavMeshBaker.h"
#include "world/ObjectRespawnerNPC.h"
#include "world/PseudoDynamicObject.h"
#include "world/TrafficManager.h"
#include "world/TrafficSlider.h"
#include "world/traffic/CivilianWeightObject.h"
#include "world/traffic/Node.h"
#include "world/traffic/RoadMapPreprocessor.h"
#include "world/traffic/RoadNetworkText.h"
#include "world/traffic/TrafficLight.h"
#include "world/traffic/VehicleDriversWeight.h"
#include "world/traffic/tools/NodeHelper.h"
#include "world/traffic/tools/TrafficLightsGenerator.h"
#include "world/traffic/tools/TrafficNodeClick.h"
#include "world/traffic/tools/TrafficPointClick.h"

namespace Game {

void RegisterWorldTypes() {
    using namespace Traffic;
    Engine::ComponentType::Register<TrafficManager>();
    Engine::ComponentType::Register<TrafficSlider>();
    Engine::ComponentType::Register<TrafficLight>();
    Engine::ComponentType::Register<CivilianWeightObject>();
    Engine::ComponentType::Register<VehicleDriversWeight>();
    Engine::ComponentType::Register<Node>();
    Engine::ComponentType::Register<RoadMapPreprocessor>();
    Engine::ComponentType::Register<NodeHelper>();
    Engine::ComponentType::Register<TrafficNodeClick>();
    Engine::ComponentType::Register<TrafficPointClick>();
    Engine::ComponentType::Register<TrafficLightsGenerator>();
    Engine::ComponentType::Register<NavMeshBaker>();
    Engine::ComponentType::Register<ObjectRespawnerNPC>();
    // The using-directive covers only Traffic, so this type is named through its own namespace.
    Engine::ComponentType::Register<GlobalComponent::PseudoDynamicObject>();
    // These are value types, not components: the road texts name them in "$type". Write and Read
    // make this call themselves too, so it runs more than once in a program that uses them.
    RoadNetworkText::RegisterTypes();
}

} // namespace Game
