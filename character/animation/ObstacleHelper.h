#pragma once
// Measures what stands in front of a body: the face it would climb, the top above it and how high that
// is, and whether there is room to stand up there.
#include <cstdint>

#include "character/animation/Obstacle.h"

namespace Game {

class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1.0f;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3.0f;
    static constexpr float HeightCharacter = 2.0f;
    // The face probe starts this high above the feet.
    static constexpr float kFaceProbeLift = 0.5f;
    // Steeper than about 78.5 degrees (or overhanging) counts as a face.
    static constexpr float kFaceMaxUpDot = 0.2f;
    // The top probe comes down this far beyond the face.
    static constexpr float kTopProbeInset = 0.25f;

    // The zero record when there is no face within maxDistance or no top within maxHeight.
    static Obstacle FindObstacle(const Engine::Vector3& pos, const Engine::Vector3& dir, float maxDistance,
                                 float maxHeight, uint32_t layerMask);
    static ObstacleType GetType(const Engine::Vector3& ground, const Engine::Vector3& wall);
};

} // namespace Game
