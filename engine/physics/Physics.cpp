/*
 * Holds the project-wide collision settings in one static object and forwards each query to the
 * physics world recorded there as current. Layer changes edit the mask table and raise a revision
 * number, which a world compares with its own copy to know that its pairs must be filtered again.
 * Changes to single collider pairs refresh just the two colliders named. With no current world,
 * queries report no hit, a count of zero or an emptied list, so callers need no check of their
 * own.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/physics/Collider.h"

namespace Engine {
namespace {

struct Settings {
    // One row per layer, where bit n set means that layer collides with layer n. The table is kept
    // symmetric, so a reader may look up either side of a pair.
    std::array<uint32_t, 32> masks;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
    // Raised by changes to the layer table only; ignored pairs do not touch it.
    uint64_t revision = 1;
    PhysicsWorld* current = nullptr;
    Settings() { masks.fill(Layers::kAll); }
};

Settings& S() {
    // Built on first use, so static initialisers elsewhere may call in at any time.
    static Settings s;
    return s;
}

bool ValidLayer(int l) {
    // Keeps the shifts below 32 and the array index in range.
    return l >= 0 && l < 32;
}

std::pair<uint64_t, uint64_t> PairOf(const Collider& a, const Collider& b) {
    // Puts the smaller id first, so ids 7 and 3 give (3, 7) whichever collider is named first.
    return std::minmax(a.instanceId(), b.instanceId());
}

} // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = S().masks;
    // Both halves of the table change together. Ignoring layers 2 and 5 clears bit 5 of row 2 and
    // bit 2 of row 5.
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    ++S().revision;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // A layer outside 0 to 31 counts as not ignored, in line with the full mask CollisionMask
    // gives for it.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (S().masks[a] & (1u << b)) == 0;
}

uint32_t Physics::CollisionMask(int layer) {
    return ValidLayer(layer) ? S().masks[layer] : Layers::kAll;
}

void Physics::ResetLayerCollisions() {
    S().masks.fill(Layers::kAll);
    ++S().revision;
}

uint64_t Physics::filterRevision() {
    return S().revision;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // The set has to change before the refresh below, because re-adding an object makes the pair
    // filter read it at once.
    if (ignore)
        S().ignoredPairs.insert(PairOf(a, b));
    else
        S().ignoredPairs.erase(PairOf(a, b));
    // Only the world of the first collider's scene is told; RefreshFiltering skips a collider that
    // belongs to another world or is still pending.
    if (auto* w = a.scene().FindSystem<PhysicsWorld>()) {
        w->RefreshFiltering(a);
        w->RefreshFiltering(b);
    }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    // The filter asks this for pair after pair, so the empty test spares the usual case from
    // building a key.
    return !S().ignoredPairs.empty() && S().ignoredPairs.count(PairOf(a, b)) > 0;
}

PhysicsWorld* Physics::currentWorld() {
    return S().current;
}
void Physics::SetCurrentWorld(PhysicsWorld* world) {
    S().current = world;
}

Vector3 Physics::gravity() {
    // Without a world the answer is the fixed default, and SetGravity has no effect.
    return S().current ? S().current->gravity() : Vector3(0, -9.81f, 0);
}
void Physics::SetGravity(const Vector3& g) {
    if (S().current) S().current->SetGravity(g);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QTI triggers) {
    auto* w = S().current;
    // When there is no world, hit is left as the caller passed it.
    return w && w->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QTI triggers) {
    // Serves callers that need just the yes or no; the hit details are dropped.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QTI triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}
void Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                         float maxDistance, uint32_t layerMask, QTI triggers) {
    // Cleared here so that old results do not survive when there is no world to fill the list.
    hits.clear();
    if (auto* w = S().current) w->RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
}
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RaycastHit* hits, int capacity,
                             float maxDistance, uint32_t layerMask, QTI triggers) {
    auto* w = S().current;
    return w ? w->RaycastNonAlloc(origin, direction, hits, capacity, maxDistance, layerMask, triggers) : 0;
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask,
                       QTI triggers) {
    auto* w = S().current;
    return w && w->Linecast(start, end, hit, layerMask, triggers);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask, QTI triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QTI triggers) {
    auto* w = S().current;
    return w && w->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}
void Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                            std::vector<RaycastHit>& hits, float maxDistance, uint32_t layerMask, QTI triggers) {
    hits.clear();
    if (auto* w = S().current) w->SphereCastAll(origin, radius, direction, hits, maxDistance, layerMask, triggers);
}
bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                          QTI triggers) {
    auto* w = S().current;
    return w && w->CapsuleCast(point1, point2, radius, direction, hit, maxDistance, layerMask, triggers);
}
void Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                            uint32_t layerMask, QTI triggers) {
    results.clear();
    if (auto* w = S().current) w->OverlapSphere(center, radius, results, layerMask, triggers);
}
int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int capacity,
                                   uint32_t layerMask, QTI triggers) {
    auto* w = S().current;
    return w ? w->OverlapSphereNonAlloc(center, radius, results, capacity, layerMask, triggers) : 0;
}
void Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                         const Quaternion& orientation, uint32_t layerMask, QTI triggers) {
    results.clear();
    if (auto* w = S().current) w->OverlapBox(center, halfExtents, results, orientation, layerMask, triggers);
}
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, Collider** results,
                                int capacity, const Quaternion& orientation, uint32_t layerMask,
                                QTI triggers) {
    auto* w = S().current;
    return w ? w->OverlapBoxNonAlloc(center, halfExtents, results, capacity, orientation, layerMask, triggers)
             : 0;
}
bool Physics::CheckSphere(const Vector3& center, float radius, uint32_t layerMask, QTI triggers) {
    auto* w = S().current;
    return w && w->CheckSphere(center, radius, layerMask, triggers);
}

} // namespace Engine
