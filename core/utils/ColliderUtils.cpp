/*
 * Answers two separate yes-or-no placement questions, one from a collider's bounding box and one
 * from a navigation mesh query.
 */
#include "core/utils/ColliderUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"

namespace Game::GameUtils {

// The box is aligned to the world axes, so a point near the corner of a turned collider can pass
// while lying outside its shape.
bool PointInColliderBounds2D(const Engine::Collider& collider, const Engine::Vector3& pos) {
    const Engine::Bounds b = collider.bounds();
    const Engine::Vector3 mn = b.min();
    const Engine::Vector3 mx = b.max();
    return mn.x <= pos.x && pos.x <= mx.x && mn.z <= pos.z && pos.z <= mx.z;
}

bool IsObjectOnNavMesh(const Engine::Vector3& objectPos, const Engine::Vector3& objectSize) {
    Engine::NavMeshHit hit;
    // The search uses the larger side, so each axis is checked again below. With size x 2 and z 4
    // the radius is 4, and a hit 3 away on x is found but rejected.
    const float radius = std::max(objectSize.x, objectSize.z);
    if (!Engine::NavMesh::SamplePosition(objectPos, hit, radius, Engine::kNavAllAreas)) return false;
    return std::abs(objectPos.x - hit.position.x) < objectSize.x &&
           std::abs(objectPos.z - hit.position.z) < objectSize.z &&
           std::abs(objectPos.y - hit.position.y) <= objectSize.y;
}

} // namespace Game::GameUtils
