#pragma once
// The --report sections of the street props and of what the cheats change: the player's values and where
// the last teleport went.
#include <nlohmann/json.hpp>

namespace Engine {
class Scene;
}

namespace Vantage {

// {"props": {name: {...}}, "values": {money, gems, experience}, "cheats": {...}}
nlohmann::json PropsAndCheatsReport(const Engine::Scene& scene);

} // namespace Vantage
