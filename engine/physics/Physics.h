/*
 * Declares a purely static front for physics, so game code can change filtering or run a query
 * without holding a world. The defaulted arguments make a plain call search without a distance
 * limit, on all layers, with triggers treated as queriesHitTriggers says. Settings are shared by
 * all worlds, while gravity and queries concern only the current one.
 */
#pragma once
// Project-wide physics settings (layer collision matrix, ignored pairs) and the queries against the
// current scene's physics world.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTypes.h"

namespace Engine {

class Physics {
public:
    using QTI = QueryTriggerInteraction;
    // Repeated here so the default arguments below can use the short name.
    static constexpr uint32_t kAll = Layers::kAll;
    static constexpr float kInfinity = Math::Infinity;

    // What QueryTriggerInteraction::UseGlobal means.
    static inline bool queriesHitTriggers = true;

    // Symmetric: the order of a and b does not matter, and passing false for ignore lets the
    // layers collide again. Layers outside 0 to 31 are left alone.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Mask of the layers a given layer collides with.
    static uint32_t CollisionMask(int layer);
    // Makes all layers collide again; pairs set through IgnoreCollision stay ignored.
    static void ResetLayerCollisions();
    // Compare it with a stored copy to learn whether the layer table was touched since; it also
    // rises when a call changed nothing.
    static uint64_t filterRevision();

    // Takes effect at once for colliders already in the world, in either order of a and b.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // The world queries go to: the one that stepped or was made last.
    static PhysicsWorld* currentWorld();
    // Takes no ownership. A world must clear itself from here before it dies, as the PhysicsWorld
    // destructor does.
    static void SetCurrentWorld(PhysicsWorld* world);

    // Gives (0, -9.81, 0) while there is no current world.
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = kAll,
                        QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    // Passes the ray's origin and direction on unchanged to the first overload.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    // The list is emptied first, so it can be reused between calls but not added to. The other
    // vector queries do the same.
    static void RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                           float maxDistance = kInfinity, uint32_t layerMask = kAll,
                           QTI triggers = QTI::UseGlobal);
    // The caller owns the array, and capacity is the number of elements it has room for. Returns 0
    // without a world.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RaycastHit* hits,
                               int capacity, float maxDistance = kInfinity, uint32_t layerMask = kAll,
                               QTI triggers = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask = kAll,
                         QTI triggers = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask = kAll,
                         QTI triggers = QTI::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, uint32_t layerMask = kAll,
                           QTI triggers = QTI::UseGlobal);
    static void SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                              std::vector<RaycastHit>& hits, float maxDistance = kInfinity,
                              uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                            uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    static void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                              uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int capacity,
                                     uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    // The default orientation is the identity, as the quaternion's w comes first.
    static void OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                           const Quaternion& orientation = Quaternion(1, 0, 0, 0), uint32_t layerMask = kAll,
                           QTI triggers = QTI::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, Collider** results,
                                  int capacity, const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                  uint32_t layerMask = kAll, QTI triggers = QTI::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, uint32_t layerMask = kAll,
                            QTI triggers = QTI::UseGlobal);
};

} // namespace Engine
