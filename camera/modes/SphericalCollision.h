#pragma once
// A sphere swept from just beyond the look-at point back towards the camera.
#include <vector>

#include "camera/modes/ViewCollision.h"

namespace Engine {
class Collider;
}

namespace Game {

class SphericalCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(const Engine::Vector3& cameraTarget, const Engine::Vector3& cameraDir,
                  float distance) override;

    Engine::Ray ray;
    std::vector<Engine::RaycastHit> hits;
    RayHitComparer rayHitComparer;

private:
    std::vector<Engine::Collider*> overlaps_;
};

} // namespace Game
