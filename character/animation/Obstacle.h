#pragma once
// What the obstacle probe found in front of the body; all zeros means nothing to climb.
#include "engine/math/Math.h"

namespace Game {

enum class ObstacleType { None = 0, ObstacleLow = 1, ObstacleMedium = 2, ObstacleHigh = 3 };

struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Engine::Vector3 WallPoint{0.f};
    Engine::Vector3 WallNormal{0.f};
    float Height = 0.f;
    float Distance = 0.f;
};

} // namespace Game
