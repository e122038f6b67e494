#pragma once
// One ray from the look-at point back towards the camera.
#include <vector>

#include "camera/modes/ViewCollision.h"

namespace Game {

class SimpleCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(const Engine::Vector3& cameraTarget, const Engine::Vector3& cameraDir,
                  float distance) override;

    Engine::Ray ray;
    std::vector<Engine::RaycastHit> hits;
    RayHitComparer rayHitComparer;
};

} // namespace Game
