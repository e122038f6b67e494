#pragma once
// The light groups of the city's crossings: the group templates (a light per pair of opposite arms,
// each arm a pole with its lamps and the box that stops the lanes coming in), put on every junction of
// three or more roads by the light-group tool, then fitted to each junction's own arms.
#include <string>
#include <vector>

#include "tools/city/Junctions.h"
#include "tools/city/SceneJson.h"
#include "tools/city/TrafficNetwork.h"

namespace Engine {
class TemplateLibrary;
}

namespace City {

inline constexpr const char* kLightsFour = "world/TrafficLights4";
inline constexpr const char* kLightsThree = "world/TrafficLights3";
inline constexpr const char* kLightsAll = "world/TrafficLights";
inline constexpr const char* kObstacleLayer = "TrafficPseudoObstacles";

struct LightAssets {
    std::string poleMesh, lampMesh, poleMaterial;
    std::string lampMaterial[3]; // red, yellow, green
};

// A group template for a crossing of `name`, laid out for two streets before it is fitted.
OrderedJson LightGroupTemplate(const std::string& name, const LightAssets& assets);

// Places and fits the groups on the network's road nodes (cured already), and gives the container of
// them all as a template. `count` receives the number of groups.
OrderedJson PlaceLights(Engine::Scene& scene, Engine::TemplateLibrary& templates, const TrafficNetwork& net,
                        int& count);

std::shared_ptr<Mesh> BuildLightPole();
std::shared_ptr<Mesh> BuildLamp();

} // namespace City
