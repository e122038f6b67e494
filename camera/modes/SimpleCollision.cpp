/*
 * Finds how far the camera may sit from the look-at point by casting a ray backwards, sorting the
 * hits and letting NearestSolid choose among them.
 */
#include "camera/modes/SimpleCollision.h"

#include <algorithm>

#include "camera/config/CollisionConfig.h"
#include "engine/physics/Physics.h"

namespace Game {

float SimpleCollision::Process(const Engine::Vector3& cameraTarget, const Engine::Vector3& cameraDir,
                               float distance) {
    if (!config) return distance;
    const float tol = config->GetFloat("RaycastTolerance");
    const float min = config->GetFloat("MinDistance");
    ray.origin = cameraTarget;
    ray.direction = -cameraDir;
    hits.clear();
    // With distance 4 and tolerance 0.5 the ray runs 4.5 units, so it also meets a wall just
    // behind the camera.
    Engine::Physics::RaycastAll(ray.origin, ray.direction, hits, distance + tol, kDefaultCastLayers);
    std::sort(hits.begin(), hits.end(), rayHitComparer);
    const float result = NearestSolid(hits.begin(), hits.end(), distance, tol);
    return Engine::Math::Clamp(result, min, distance);
}

} // namespace Game
