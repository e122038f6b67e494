#pragma once
// How much of the line from the target's head to the look-at point is free.
#include <array>
#include <vector>

#include "camera/modes/ViewCollision.h"

namespace Game {

class CollisionConfig;

class TargetCollision {
public:
    static constexpr const char* IgnoreCollisionTag = "IgnoreCollisionTag";
    static constexpr const char* TransparentCollisionTag = "TransparentCollisionTag";
    static constexpr const char* TargetSphereRadius = "TargetSphereRadius";
    static constexpr int kMaxHits = 10;

    explicit TargetCollision(CollisionConfig* cfg) : config(cfg) { hits.reserve(kMaxHits); }

    // The free fraction of the line, in [0, 1]; see-through objects on it are not faded.
    float CalculateTarget(const Engine::Vector3& targetHead, const Engine::Vector3& cameraTarget);

    std::vector<Engine::RaycastHit> hits;
    RayHitComparer rayHitComparer;
    CollisionConfig* config;
    std::array<Engine::RaycastHit, kMaxHits> currentHits{};
};

} // namespace Game
