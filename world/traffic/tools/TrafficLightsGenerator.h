#pragma once
// Puts traffic-light groups into the editing scene: a group at every road node where three or more
// roads meet, or a configured group on every workpiece a designer placed.
#include <string>

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Game::Traffic {

class TrafficLightsGenerator : public Engine::Component {
    VANTAGE_COMPONENT("TrafficLightsGenerator")
public:
    static inline std::string TrafficLightsContainerName = "Traffic Lights";

    Engine::Ref<Engine::SceneObject> VehicleNodesContainer;
    Engine::Ref<Engine::SceneObject> FourthTrafficLights; // for four or more roads
    Engine::Ref<Engine::SceneObject> TripleTrafficLights; // for three
    std::string WorkpieceName;
    Engine::Ref<Engine::SceneObject> ConfigurateWorkpiecePrefab;
    Engine::Ref<Engine::SceneObject> trafficLightsContainer;

    // Throws std::runtime_error "Vehicle nodes container not found!" without a node container.
    void GenerateTrafficLightsPacks();
    // Empties the container of an earlier run, or makes it.
    void InitTrafficLightsContainer();
    void SpawnTrafficLightsPacks();
    void GenerateTrafficLightsOnWorkpiece();
    // Workpieces an earlier run switched off are used again, so running twice gives the same groups.
    void SpawnTrafficLightsWorkpieces();
    // Drops the objects of every light's colours that no longer exist.
    void ClearTrafficLightsLinks();

    template <class B> static void Describe(B& t) {
        t.Field("VehicleNodesContainer", &TrafficLightsGenerator::VehicleNodesContainer);
        t.Field("FourthTrafficLights", &TrafficLightsGenerator::FourthTrafficLights);
        t.Field("TripleTrafficLights", &TrafficLightsGenerator::TripleTrafficLights);
        t.Field("WorkpieceName", &TrafficLightsGenerator::WorkpieceName);
        t.Field("ConfigurateWorkpiecePrefab", &TrafficLightsGenerator::ConfigurateWorkpiecePrefab);
        t.Operation("GenerateTrafficLightsPacks", &TrafficLightsGenerator::GenerateTrafficLightsPacks);
        t.Operation("GenerateTrafficLightsOnWorkpiece",
                    &TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece);
        t.Operation("ClearTrafficLightsLinks", &TrafficLightsGenerator::ClearTrafficLightsLinks);
    }
};

} // namespace Game::Traffic
