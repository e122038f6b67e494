#pragma once
// The mechs of a scene for the run's report: where each stands and faces, whether it is driven, and what its
// guns have spent.
#include <nlohmann/json.hpp>

namespace Engine {
class Scene;
}

namespace Game::Mech {

nlohmann::json MechReport(const Engine::Scene& scene);

} // namespace Game::Mech
