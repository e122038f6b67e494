#pragma once
// A humanoid body as the benchmarks stand them in the game scene: capsule on a rigid body, a copy of the
// model, the hero's animator and locomotion controller, the surface sensor under it and the body on top.
#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Game {
class AnimationController;
class Human;
} // namespace Game

namespace Vantage::Bench {

// The game scene's ground, pavement and road layers.
constexpr uint32_t kGroundMask = 1u | (1u << 13) | (1u << 14) | (1u << 15);

struct HumanoidBody {
    Engine::SceneObject* body = nullptr;
    Game::Human* human = nullptr;
    Game::AnimationController* anim = nullptr;
};

// Built inactive, so a benchmark may add its own parts before StartHumanoidBody.
HumanoidBody BuildHumanoidBody(Engine::Scene& scene, Engine::SceneObject& model, const std::string& name,
                               const Engine::Vector3& at);
void StartHumanoidBody(const HumanoidBody& humanoid);

} // namespace Vantage::Bench
