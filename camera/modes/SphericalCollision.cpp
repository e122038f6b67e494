/*
 * Finds the free camera distance with a swept sphere, so that scenery close to the line counts as
 * well as scenery on it. An overlap test picks either the sweep or a plain ray; both fill hits,
 * which are then sorted and passed to NearestSolid.
 */
#include "camera/modes/SphericalCollision.h"

#include <algorithm>

#include "camera/config/CollisionConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Game {

float SphericalCollision::Process(const Engine::Vector3& cameraTarget, const Engine::Vector3& cameraDir,
                                  float distance) {
    if (!config) return distance;
    const float min = config->GetFloat("MinDistance");
    const float tol = config->GetFloat("SphereCastTolerance");
    const float r = config->GetFloat("SphereCastRadius");
    // One radius beyond the look-at point, the sphere's camera-side edge just touches that point.
    ray.origin = cameraTarget + cameraDir * r;
    ray.direction = -cameraDir;

    const std::string ignore = IgnoreTag(), transparent = TransparentTag();
    Engine::Physics::OverlapSphere(ray.origin, r, overlaps_, kDefaultCastLayers);
    // Only solid colliders force the ray; ignored or see-through ones around the start leave the
    // sweep in use.
    const bool startsInside = std::any_of(overlaps_.begin(), overlaps_.end(), [&](const Engine::Collider* c) {
        return c && GetCollisionClass(*c, ignore, transparent) == CollisionClass::Collision;
    });
    if (!startsInside) {
        Engine::Physics::SphereCastAll(ray.origin, r, ray.direction, hits, r + distance, kDefaultCastLayers);
    } else {
        // A sphere that starts inside something solid finds nothing: fall back to a plain ray.
        ray.origin = ray.origin + cameraDir * r;
        Engine::Physics::RaycastAll(ray.origin, ray.direction, hits, tol + (distance - r),
                                    kDefaultCastLayers);
    }
    std::sort(hits.begin(), hits.end(), rayHitComparer);
    const float result = NearestSolid(hits.begin(), hits.end(), distance, tol);
    // An obstacle nearer than MinDistance still leaves the camera at MinDistance.
    return Engine::Math::Clamp(result, min, distance);
}

} // namespace Game
