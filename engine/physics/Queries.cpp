// Raycasts, sweeps and overlaps against the physics world. Rays and sweeps walk our own index so
// they stop at the nearest hit; overlaps go through Bullet's broadphase.
#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using namespace BulletMath;

namespace {

// Longest reach of an "infinite" query, metres.
constexpr float kMaxReach = 1e5f;

// Only an infinite distance takes the cap; a finite one is kept as given, even above the cap. NaN
// would land on the cap too, but the casts reject it before they get here.
float Reach(float maxDistance) {
    return std::isfinite(maxDistance) ? std::max(0.f, maxDistance) : kMaxReach;
}

// Leaves triangleIndex alone, so a caller that wants it sets it afterwards. A collider that
// belongs to a rigidbody reports the body's transform, not its own.
void Fill(RaycastHit& hit, Collider& c, const btVector3& point, const btVector3& normal, float distance) {
    hit.point = FromBt(point);
    hit.normal = Math::Normalized(FromBt(normal));
    hit.distance = distance;
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& world;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    btVector3 from, to;
    // Length of the segment from `from` to `to`. Bullet reports hits as a fraction of that
    // segment, so fraction * reach gives the distance: 0.25 on a reach of 40 is 10.
    float reach;
    // Nearest only, or every hit into a caller's list.
    RaycastHit* nearest = nullptr;
    std::vector<RaycastHit>* all = nullptr;

    RayCollector(const PhysicsWorld& w, uint32_t m, QueryTriggerInteraction q, const btVector3& f,
                 const btVector3& t, float r)
        : world(w), mask(m), triggers(q), from(f), to(t), reach(r) {}

    // Boxes, most of a city, are cut analytically: much cheaper than Bullet's general convex cast.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // For a plain box collider this does the whole test, reports the hit itself and answers
        // false so that CastRay skips Bullet's narrow test. Everything else, compound bodies
        // included, gets the base class's group and mask check and then rayTestSingle.
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() != kColliderObject ||
            o->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
            return RayResultCallback::needsCollision(proxy);
        auto* box = static_cast<const btBoxShape*>(o->getCollisionShape());
        const btTransform& pose = o->getWorldTransform();
        // The segment is moved into the box's space, where the faces line up with the axes. The
        // pose only rotates and translates, so a fraction found here holds in world space as well.
        // d is the full segment, not a unit vector.
        btVector3 lf = pose.invXform(from), d = pose.invXform(to) - lf;
        // Bullet stores a box's half extents with the collision margin taken off; this call adds
        // it back, giving the real faces.
        btVector3 h = box->getHalfExtentsWithMargin();
        // The part of the segment still inside every slab tested so far. Starting at 0..1 rules
        // out boxes behind the origin or past the end.
        float enter = 0, leave = 1;
        int axis = -1;
        float sign = 0;
        for (int k = 0; k < 3; ++k) {
            // Parallel to this pair of faces: dividing by d[k] would blow up. The ray either lies
            // outside the slab and misses, or the slab puts no limit on it.
            if (std::fabs(d[k]) < 1e-12f) {
                if (lf[k] < -h[k] || lf[k] > h[k]) return false;
                continue;
            }
            // Example: half extent 1, ray from x = -5 to x = 5. t1 = (-1 + 5) / 10 = 0.4 and t2 =
            // (1 + 5) / 10 = 0.6, so it enters at 0.4 with normal -x. In the opposite direction
            // the two come out swapped, and the sign flips to give +x.
            float t1 = (-h[k] - lf[k]) / d[k], t2 = (h[k] - lf[k]) / d[k];
            float s = -1;
            if (t1 > t2) {
                std::swap(t1, t2);
                s = 1;
            }
            // The last slab to be entered decides the face that is hit, so axis and sign follow
            // the largest t1.
            if (t1 > enter) {
                enter = t1;
                axis = k;
                sign = s;
            }
            leave = std::min(leave, t2);
            if (enter > leave) return false;
        }
        // axis stays -1 when no slab is entered after the origin, which also covers a ray that
        // starts exactly on a face and goes inwards.
        if (axis < 0 || enter >= m_closestHitFraction) return false; // starts inside, or farther than a hit
        btVector3 normal(0, 0, 0);
        normal[axis] = sign;
        btCollisionWorld::LocalRayResult r(o, nullptr, pose.getBasis() * normal, enter);
        // Bullet declares needsCollision const, but recording a hit changes the collector, hence
        // the cast. Going through addSingleResult applies the layer and trigger rules that the
        // shortcut has not checked yet.
        const_cast<RayCollector*>(this)->addSingleResult(r, true);
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // This slot carries a triangle number for a mesh and a child number for a compound;
        // ColliderOf needs the latter to pick the collider. The box shortcut passes no shape info,
        // which gives -1.
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_collisionObject, index);
        // Returning the unchanged fraction keeps a rejected collider from shortening the ray, so
        // things behind it can still be hit.
        if (!c || !world.Accepts(*c, mask, triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 p = from.lerp(to, r.m_hitFraction);
        // hasHit() looks at this pointer, and Raycast relies on it. It is set only after the
        // collider has been accepted.
        m_collisionObject = r.m_collisionObject;
        if (all) {
            RaycastHit h;
            Fill(h, *c, p, n, r.m_hitFraction * reach);
            // With a rigidbody the index is a compound child, not a triangle, so it is not passed
            // on.
            h.triangleIndex = c->attachedRigidbody() ? -1 : index;
            all->push_back(h);
            // The fraction is not lowered, so farther hits keep coming. No earlier entry is looked
            // for either: a collider can appear more than once, unlike in SweepCollector.
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        Fill(*nearest, *c, p, n, r.m_hitFraction * reach);
        nearest->triangleIndex = c->attachedRigidbody() ? -1 : index;
        return r.m_hitFraction;
    }
};

// The nearest hit, or with `all` every collider's nearest hit (the closest fraction is then never lowered,
// so every candidate reports).
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    // Length of the sweep, which turns hit fractions into distances.
    float reach;
    RaycastHit* hit;
    std::vector<RaycastHit>* all;
    // Set only in nearest mode, once a hit has been accepted; Sweep reads it to tell a hit from a
    // miss.
    bool found = false;

    SweepCollector(const PhysicsWorld& w, uint32_t m, QueryTriggerInteraction q, float r, RaycastHit* h,
                   std::vector<RaycastHit>* a = nullptr)
        : world(w), mask(m), triggers(q), reach(r), hit(h), all(a) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, index);
        if (!c || !world.Accepts(*c, mask, triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // How far the shape's centre travels before touching, not the distance to the contact
        // point. A sphere of radius 1 heading for a wall 5 away reports about 4.
        const float distance = r.m_hitFraction * reach;
        if (all) {
            // One entry per collider, keeping the nearest: a hit at 6 followed by one at 4 leaves
            // 4, and a later one at 5 is dropped. The search covers the whole list, so it has to
            // be empty when the sweep starts.
            auto same = std::find_if(all->begin(), all->end(), [c](const RaycastHit& h) { return h.collider == c; });
            if (same == all->end()) same = all->insert(all->end(), RaycastHit{});
            else if (same->distance <= distance) return m_closestHitFraction;
            // Despite its name, Bullet fills m_hitPointLocal with a world space point for convex
            // sweeps.
            Fill(*same, *c, r.m_hitPointLocal, n, distance);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        Fill(*hit, *c, r.m_hitPointLocal, n, distance);
        found = true;
        return r.m_hitFraction;
    }
};

// What Bullet's rayTest does per broadphase candidate, over our index instead.
void CastRay(const QueryIndex& index, btCollisionWorld::RayResultCallback& cb, const btVector3& from,
             const btVector3& to) {
    const btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    // The limit is a callback, not a number, so each accepted hit can tighten it while the walk is
    // still going on. In list mode it stays at 1.
    index.Cast(
        from, to - from, {}, [&] { return cb.m_closestHitFraction; },
        [&](btCollisionObject& o) {
            if (cb.needsCollision(o.getBroadphaseHandle()))
                btCollisionWorld::rayTestSingle(a, b, &o, o.getCollisionShape(), o.getWorldTransform(), cb);
        });
}

// Likewise for convexSweepTest: the segment is grown by the cast shape's box.
void CastShape(const QueryIndex& index, btCollisionWorld::ConvexResultCallback& cb,
               const btConvexShape& shape, const btTransform& from, const btTransform& to) {
    btVector3 lo, hi;
    // Only the rotation goes in, so the box is relative to the shape's centre. Growing by it lets
    // the walk treat the moving shape as a moving point. The box is taken from the start pose
    // alone, so both poses must share one rotation.
    shape.getAabb(btTransform(from.getBasis()), lo, hi);
    AabbTree::Box grow{FromBt(lo), FromBt(hi)};
    index.Cast(
        from.getOrigin(), to.getOrigin() - from.getOrigin(), grow, [&] { return cb.m_closestHitFraction; },
        [&](btCollisionObject& o) {
            if (cb.needsCollision(o.getBroadphaseHandle()))
                btCollisionWorld::objectQuerySingle(&shape, from, to, &o, o.getCollisionShape(),
                                                    o.getWorldTransform(), cb, 0.f);
        });
}

struct AabbCandidates : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& out;
    explicit AabbCandidates(std::vector<const btCollisionObject*>& o) : out(o) {}
    // Only gathers objects whose boxes meet the query box; the exact test comes later in Overlap.
    // Returning true keeps the broadphase going.
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    const PhysicsWorld& world;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    std::vector<Collider*> found;

    OverlapCollector(const btCollisionObject* p, const PhysicsWorld& w, uint32_t m, QueryTriggerInteraction q)
        : probe(p), world(w), mask(m), triggers(q) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports pairs that are close but still apart, with a positive distance.
        // Exactly touching counts as overlapping.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the two objects in either order, so the side that is not the probe
        // has to be worked out for each point.
        bool probeFirst = w0->getCollisionObject() == probe;
        Collider* c = probeFirst ? world.ColliderOf(w1->getCollisionObject(), index1)
                                 : world.ColliderOf(w0->getCollisionObject(), index0);
        // A pair can produce several contact points, so a collider already in the list is skipped.
        if (c && world.Accepts(*c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};

} // namespace

bool PhysicsWorld::Accepts(const Collider& c, uint32_t layerMask, QTI triggers) const {
    // The & 31 keeps the shift within the 32 bits of the mask, as a larger shift would be
    // undefined.
    if (!(layerMask & (1u << (c.gameObject().layer() & 31)))) return false;
    if (!c.isTrigger) return true;
    // Only Collide, or UseGlobal with the global switch on, lets triggers through; any other value
    // leaves them out.
    return triggers == QTI::Collide || (triggers == QTI::UseGlobal && Physics::queriesHitTriggers);
}

void PhysicsWorld::PrepareQueries() {
    // Colliders can still be waiting after one Sync, so it repeats until none are. The index is
    // refreshed last, to take in the objects just created. With nothing pending, Sync is not run
    // here, so moved scene objects are not picked up by this call.
    while (!pendingColliders_.empty())
        Sync();
    bt_->index.Refresh(bt_->world.getCollisionObjectArray());
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t layerMask, QTI triggers) {
    Vector3 dir = Math::Normalized(direction);
    // Written as !(x > 0) so that NaN is refused along with zero and negatives.
    if (dir == Vector3(0) || !(maxDistance > 0)) return false;
    PrepareQueries();
    float reach = Reach(maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    // Results are collected in a local, so the caller's hit is left untouched on a miss.
    RaycastHit best;
    RayCollector cb(*this, layerMask, triggers, from, to, reach);
    cb.nearest = &best;
    CastRay(bt_->index, cb, from, to);
    if (!cb.hasHit()) return false;
    hit = best;
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                              float maxDistance, uint32_t layerMask, QTI triggers) {
    // Cleared before the argument checks, so a refused query gives an empty list, not the previous
    // results.
    hits.clear();
    Vector3 dir = Math::Normalized(direction);
    if (dir == Vector3(0) || !(maxDistance > 0)) return;
    PrepareQueries();
    float reach = Reach(maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    RayCollector cb(*this, layerMask, triggers, from, to, reach);
    cb.all = &hits;
    CastRay(bt_->index, cb, from, to);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RaycastHit* hits,
                                  int capacity, float maxDistance, uint32_t layerMask, QTI triggers) {
    // The scratch list is shared by the whole world and keeps its memory between calls.
    std::vector<RaycastHit>& scratch = bt_->hits;
    RaycastAll(origin, direction, scratch, maxDistance, layerMask, triggers);
    // All hits are gathered and sorted before the cut, so the nearest survive: 7 hits with
    // capacity 4 give the 4 nearest. A negative capacity ends up as 0.
    int n = std::min(capacity, static_cast<int>(scratch.size()));
    std::copy_n(scratch.begin(), std::max(0, n), hits);
    return std::max(0, n);
}

bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask,
                            QTI triggers) {
    float d = Math::Distance(start, end);
    // Raycast normalizes the difference, so d is what stops the ray at end. Coinciding points
    // return false without casting.
    return d > 0 && Raycast(start, end - start, hit, d, layerMask, triggers);
}

// Nearest hit of a shape moved without turning. The shape must be convex, as the cast below is
// unchecked, and Callback must take these constructor arguments and expose `found`.
template <class Callback>
bool PhysicsWorld::Sweep(const btCollisionShape& shape, const Vector3& from, const Quaternion& rot,
                         const Vector3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                         QTI triggers) {
    Vector3 dir = Math::Normalized(direction);
    if (dir == Vector3(0) || !(maxDistance > 0)) return false;
    PrepareQueries();
    float reach = Reach(maxDistance);
    RaycastHit best;
    Callback cb(*this, layerMask, triggers, reach, &best);
    CastShape(bt_->index, cb, static_cast<const btConvexShape&>(shape), Pose(from, rot),
              Pose(from + dir * reach, rot));
    if (!cb.found) return false;
    hit = best;
    return true;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, uint32_t layerMask, QTI triggers) {
    // A zero or negative radius becomes a tiny sphere, so the call then acts much like a ray.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep<SweepCollector>(sphere, origin, Math::Identity(), direction, hit, maxDistance, layerMask,
                                 triggers);
}

void PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                 std::vector<RaycastHit>& hits, float maxDistance, uint32_t layerMask,
                                 QTI triggers) {
    hits.clear();
    Vector3 dir = Math::Normalized(direction);
    if (dir == Vector3(0) || !(maxDistance > 0)) return;
    PrepareQueries();
    float reach = Reach(maxDistance);
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The null hit pointer is never followed, because the collector writes to the list whenever it
    // has one.
    SweepCollector cb(*this, layerMask, triggers, reach, nullptr, &hits);
    CastShape(bt_->index, cb, sphere, Pose(origin, Math::Identity()), Pose(origin + dir * reach, Math::Identity()));
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, RaycastHit& hit, float maxDistance,
                               uint32_t layerMask, QTI triggers) {
    Vector3 axis = point2 - point1;
    float len = Math::Magnitude(axis);
    // Bullet's capsule stands along Y, so it is turned from Up onto the axis. Nearly coinciding
    // points skip the division by len and leave what is practically a sphere.
    Quaternion rot = len > 1e-5f ? Math::FromToRotation(Math::Up, axis / len) : Math::Identity();
    // Bullet's height is the distance between the cap centres, which is len. Points at y = 0 and y
    // = 2 with radius 0.5 make a capsule 3 tall, centred at y = 1.
    btCapsuleShape capsule(std::max(radius, 1e-4f), len);
    return Sweep<SweepCollector>(capsule, (point1 + point2) * 0.5f, rot, direction, hit, maxDistance,
                                 layerMask, triggers);
}

// Finds candidates by bounding box, then runs the exact contact test on each. emit gets the
// accepted colliders and returns false to stop early. It must not start another overlap query,
// which would refill the candidates list being walked.
template <class Emit>
void PhysicsWorld::Overlap(btCollisionShape& shape, const Vector3& center, const Quaternion& rot,
                           uint32_t layerMask, QTI triggers, Emit emit) {
    // Only the pending colliders matter here: the ray index is not used, so it is not refreshed.
    while (!pendingColliders_.empty())
        Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(Pose(center, rot));
    btVector3 mn, mx;
    shape.getAabb(probe.getWorldTransform(), mn, mx);
    auto& candidates = bt_->candidates;
    candidates.clear();
    AabbCandidates aabb(candidates);
    bt_->broadphase.aabbTest(mn, mx, aabb);
    OverlapCollector cb(&probe, *this, layerMask, triggers);
    for (const btCollisionObject* o : candidates) {
        // Cleared per object, so duplicates are caught only within one object; callers check
        // across the whole query.
        cb.found.clear();
        bt_->world.contactPairTest(&probe, const_cast<btCollisionObject*>(o), cb);
        for (Collider* c : cb.found)
            if (!emit(c)) return;
    }
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                                 uint32_t layerMask, QTI triggers) {
    results.clear();
    btSphereShape sphere(std::max(radius, 1e-4f));
    Overlap(sphere, center, Math::Identity(), layerMask, triggers, [&](Collider* c) {
        if (std::find(results.begin(), results.end(), c) == results.end()) results.push_back(c);
        return true;
    });
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int capacity,
                                        uint32_t layerMask, QTI triggers) {
    int n = 0;
    // Must come before the query: the lambda writes first and compares with capacity afterwards,
    // so a capacity of 0 would write past the array.
    if (capacity <= 0) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    Overlap(sphere, center, Math::Identity(), layerMask, triggers, [&](Collider* c) {
        if (std::find(results, results + n, c) == results + n) results[n++] = c;
        // Stops as soon as the array is full. A result equal to capacity can therefore mean that
        // more colliders overlap.
        return n < capacity;
    });
    return n;
}

void PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                              std::vector<Collider*>& results, const Quaternion& orientation,
                              uint32_t layerMask, QTI triggers) {
    results.clear();
    // Negative extents are mirrored and flat ones get a minimum thickness: (-2, 0, 1) becomes (2,
    // 0.0001, 1).
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    Overlap(box, center, orientation, layerMask, triggers, [&](Collider* c) {
        if (std::find(results.begin(), results.end(), c) == results.end()) results.push_back(c);
        return true;
    });
}

int PhysicsWorld::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, Collider** results,
                                     int capacity, const Quaternion& orientation, uint32_t layerMask,
                                     QTI triggers) {
    int n = 0;
    if (capacity <= 0) return 0;
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    Overlap(box, center, orientation, layerMask, triggers, [&](Collider* c) {
        if (std::find(results, results + n, c) == results + n) results[n++] = c;
        return n < capacity;
    });
    return n;
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, uint32_t layerMask, QTI triggers) {
    Collider* one = nullptr;
    // With room for one result, the search ends at the first accepted collider.
    return OverlapSphereNonAlloc(center, radius, &one, 1, layerMask, triggers) > 0;
}

} // namespace Engine
