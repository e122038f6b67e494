#pragma once
// Placement tests on a collider's footprint and on the navigation mesh; the player uses them to decide
// whether its navigation agent may be switched on when it boards a vehicle.
#include "engine/math/Math.h"

namespace Engine {
class Collider;
}

namespace Game::GameUtils {

// The collider's world bounding box contains pos on x and z, borders included; height is ignored.
bool PointInColliderBounds2D(const Engine::Collider& collider, const Engine::Vector3& pos);

// The nearest mesh point within max(size.x, size.z) lies strictly within size on x and z of the
// position, and within size.y in height.
bool IsObjectOnNavMesh(const Engine::Vector3& objectPos, const Engine::Vector3& objectSize);

} // namespace Game::GameUtils
