#pragma once
// The flying vehicles of a scene for the run's report: where each is, its rotors or engine and whether it
// flies, and what its guns have spent.
#include <nlohmann/json.hpp>

namespace Engine {
class Scene;
}

namespace Game::Vehicle {

nlohmann::json AirReport(const Engine::Scene& scene);

} // namespace Game::Vehicle
