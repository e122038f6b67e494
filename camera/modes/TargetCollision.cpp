/*
 * Casts a ray from the target's head towards the look-at point and turns the first solid hit into
 * the fraction of that line that is free. Ignored and see-through colliders are skipped, and 1
 * means nothing solid was found.
 */
#include "camera/modes/TargetCollision.h"

#include <algorithm>

#include "camera/config/CollisionConfig.h"
#include "engine/physics/Physics.h"

namespace Game {

float TargetCollision::CalculateTarget(const Engine::Vector3& targetHead,
                                       const Engine::Vector3& cameraTarget) {
    if (!config) return 1.f;
    const std::string ignore = config->GetString(IgnoreCollisionTag).value_or("");
    const std::string transparent = config->GetString(TransparentCollisionTag).value_or("");
    const float radius = config->GetFloat(TargetSphereRadius);
    const Engine::Vector3 u = Engine::Math::Normalized(cameraTarget - targetHead);
    // The cast reaches one unit past the head plus the radius, not to the look-at point.
    const float length = radius + Engine::Math::Magnitude(u);
    hits.clear();
    if (Engine::Math::SqrMagnitude(u) > 0.f) {
        const int n = Engine::Physics::RaycastNonAlloc(targetHead, u, currentHits.data(), kMaxHits, length,
                                                       ViewCollision::kDefaultCastLayers);
        // Only the first n entries belong to this cast; later ones may be left from an earlier
        // call.
        hits.assign(currentHits.begin(), currentHits.begin() + n);
        // The loop below answers with the first solid hit, so the order decides the result.
        std::sort(hits.begin(), hits.end(), rayHitComparer);
    }
    for (const Engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        if (ViewCollision::GetCollisionClass(*hit.collider, ignore, transparent) !=
            ViewCollision::CollisionClass::Collision)
            continue;
        const float span = Engine::Math::Distance(targetHead, cameraTarget);
        // Coinciding points leave nothing to pull in.
        if (span <= 0.f) return 1.f;
        // A hit at 1.2 with radius 0.2 and a span of 2 gives 0.5. Hits closer than the radius
        // clamp to 0, and hits past the look-at point clamp to 1.
        return Engine::Math::Clamp01((hit.distance - radius) / span);
    }
    return 1.f;
}

} // namespace Game
