/*
 * Ties a collider to the PhysicsWorld and answers geometric queries about it alone. It joins the
 * world when enabled, and leaves on disable or destruction if world_ is set. The queries use the
 * registered shape_ when there is one and otherwise build a temporary shape at the current scale,
 * so bounds and ray tests also work on a collider outside the world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using namespace BulletMath;

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The cached body_ counts only once registration has finished; before that, or outside the
    // world, the nearest active Rigidbody is looked up from this object towards the root.
    if (world_ && !pending_) return body_;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Vector3 Collider::shapePosition() const {
    return transform().TransformPoint(center);
}
Quaternion Collider::shapeRotation() const {
    return transform().rotation();
}

Bounds Collider::bounds() const {
    std::unique_ptr<btCollisionShape> temp;
    const btCollisionShape* s = shape_.get();
    if (!s) {
        temp = BuildShape(transform().lossyScale());
        s = temp.get();
    }
    btVector3 mn, mx;
    s->getAabb(Pose(shapePosition(), shapeRotation()), mn, mx);
    return Bounds::FromMinMax(FromBt(mn), FromBt(mx));
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    Quaternion r = shapeRotation();
    Vector3 c = shapePosition();
    // Undo the shape's rotation and offset, since LocalClosestPoint works centred and unrotated;
    // the next line reapplies both.
    Vector3 local = Math::Inverse(r) * (point - c);
    return c + r * LocalClosestPoint(local, transform().lossyScale());
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    std::unique_ptr<btCollisionShape> temp;
    btCollisionShape* s = shape_.get();
    if (!s) {
        temp = BuildShape(transform().lossyScale());
        s = temp.get();
    }
    Vector3 dir = Math::Normalized(ray.direction);
    if (dir == Vector3(0)) return false;
    // An infinite reach would make the end point useless, as zero direction components times
    // infinity give NaN. The hit fraction is relative to this length: a fraction of 0.2 over a
    // reach of 50 is a distance of 10.
    float reach = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * reach);
    btCollisionObject probe;
    probe.setCollisionShape(s);
    btTransform pose = Pose(shapePosition(), shapeRotation());
    probe.setWorldTransform(pose);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, s, pose, cb);
    if (!cb.hasHit()) return false;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = Math::Normalized(FromBt(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = const_cast<Collider*>(this);
    hit.rigidbody = attachedRigidbody();
    hit.transform = &transform();
    return true;
}

} // namespace Engine
