#pragma once
// A cone of rays from around the look-at point to around the camera.
#include <array>
#include <vector>

#include "camera/modes/ViewCollision.h"

namespace Game {

class VolumetricCollision : public ViewCollision {
public:
    static constexpr float offset = -0.5f;
    static constexpr int maxRays = 10;

    explicit VolumetricCollision(CollisionConfig* cfg);
    float Process(const Engine::Vector3& cameraTarget, const Engine::Vector3& cameraDir,
                  float distance) override;

    std::vector<Engine::RaycastHit> hits;
    // Made with zero origin and direction; a ray without direction finds nothing.
    std::array<Engine::Ray, maxRays> rays;
    RayHitComparer rayHitComparer;
    std::array<Engine::RaycastHit, maxRays> currentHits{};
};

} // namespace Game
