/*
 * Finds an obstacle with two casts: one forward for the nearest steep face, then one downward just
 * beyond that face for its top. GetType sorts the top by its height above the feet and rejects it
 * when something solid is too close overhead. A miss at either cast returns the default record.
 */
#include "character/animation/ObstacleHelper.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Game {

namespace {

using Engine::Vector3;
namespace Math = Engine::Math;

// Reused by every probe: the climb check runs on the main thread only.
std::vector<Engine::RaycastHit>& Hits() {
    static std::vector<Engine::RaycastHit> hits;
    return hits;
}

const Engine::RaycastHit* Nearest(const std::vector<Engine::RaycastHit>& hits, bool faceOnly) {
    const Engine::RaycastHit* best = nullptr;
    for (const Engine::RaycastHit& h : hits) {
        if (!h.collider || h.collider->isTrigger) continue;
        // The dot product is 0 for a vertical wall and 1 for a flat floor; a 45 degree slope gives
        // about 0.71 and is passed over.
        if (faceOnly && Math::Dot(h.normal, Math::Up) >= ObstacleHelper::kFaceMaxUpDot) continue;
        if (!best || h.distance < best->distance) best = &h;
    }
    return best;
}

} // namespace

Obstacle ObstacleHelper::FindObstacle(const Vector3& pos, const Vector3& dir, float maxDistance, float maxHeight,
                                      uint32_t layerMask) {
    std::vector<Engine::RaycastHit>& hits = Hits();
    Engine::Physics::RaycastAll(pos + Math::Up * kFaceProbeLift, dir, hits, maxDistance, layerMask);
    const Engine::RaycastHit* face = Nearest(hits, true);
    if (!face) return {};
    // The face pointer leads into the shared hit list, which the next cast refills, so its values
    // are copied out first.
    const Vector3 facePoint = face->point;
    const Vector3 faceNormal = face->normal;
    const float faceDistance = face->distance;

    Engine::Physics::RaycastAll(facePoint + dir * kTopProbeInset + Math::Up * maxHeight, Math::Down, hits, maxHeight);
    const Engine::RaycastHit* top = Nearest(hits, false);
    if (!top) return {};
    Obstacle o;
    o.WallPoint = top->point;
    o.Height = top->distance;
    o.Distance = faceDistance;
    o.WallNormal = faceNormal;
    o.Type = GetType(pos, o.WallPoint);
    return o;
}

ObstacleType ObstacleHelper::GetType(const Vector3& ground, const Vector3& wall) {
    // Trigger volumes (water, sensors, quest areas) are no ceiling to bump into.
    if (Engine::Physics::Raycast(wall, Math::Up, HeightCharacter, Engine::Physics::kAll,
                                 Engine::QueryTriggerInteraction::Ignore))
        return ObstacleType::None;
    // A top 1.2 above the ground is medium, exactly 1.5 is already high, and 3 or more is no
    // obstacle.
    const float h = wall.y - ground.y;
    if (h < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (h < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    if (h < HeightObstacleHigh) return ObstacleType::ObstacleHigh;
    return ObstacleType::None;
}

} // namespace Game
