/*
 * Mirrors a scene's colliders, bodies, joints and wheels into a Bullet world and carries the
 * simulated motion back to their transforms. PhysicsStep drives it in a fixed order: Sync pushes
 * outside changes to Bullet, the wheels act, Bullet steps once, WriteBack copies poses out, broken
 * joints go, and contact events are delivered last. The synced fields on a component hold what
 * Bullet was last given, so a difference means somebody changed it. A solid collider under a body
 * becomes part of that body's shape, while triggers and static colliders get a collision object of
 * their own.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using namespace BulletMath;

namespace {

// Each object carries its material's combine rule; the stronger rule of the two decides.
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // With frictions 0.4 and 0.6, Minimum gives 0.4, Multiply 0.24, Maximum 0.6 and the default
    // 0.5. The larger enum value wins, so the result does not depend on the order of the two
    // objects.
    const float fa = a->getFriction(), fb = b->getFriction();
    switch (static_cast<PhysicMaterialCombine>(std::max(a->getUserIndex3(), b->getUserIndex3()))) {
    case PhysicMaterialCombine::Minimum: return std::min(fa, fb);
    case PhysicMaterialCombine::Multiply: return fa * fb;
    case PhysicMaterialCombine::Maximum: return std::max(fa, fb);
    default: return (fa + fb) * 0.5f;
    }
}

void SetMaterial(btCollisionObject& o, const PhysicMaterial& m) {
    o.setFriction(m.dynamicFriction);
    o.setRestitution(m.bounciness);
    // CombineFriction sees only Bullet objects, so the rule travels in this spare index.
    // Bounciness has no such slot, as it is averaged for all pairs.
    o.setUserIndex3(static_cast<int>(m.frictionCombine));
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Bullet damps by (1 - d)^dt; drag here slows by 1 / (1 + drag dt) per step.
float BulletDamping(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // Solves (1 - d)^dt = 1 / (1 + drag dt) for d. With drag 1 and dt 0.02, d is 1 - 1.02^-50,
    // about 0.63, and one step then keeps 1 / 1.02 of the speed.
    return std::clamp(1.f - std::pow(1.f + drag * dt, -1.f / dt), 0.f, 1.f);
}

int Depth(const Transform& t) {
    // A root has depth 0 and its grandchild 2; SortBodies uses this to put parents ahead of
    // children.
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent())
        ++d;
    return d;
}

bool IsTriggerObject(const btCollisionObject& o) {
    // Attach sets this flag on trigger colliders.
    return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// A collider's pose in its body's frame; the body's own motion leaves it alone.
Matrix4 PoseInBody(const Collider& c, const Rigidbody& rb) {
    return glm::inverse(rb.transform().localToWorldMatrix()) * c.transform().localToWorldMatrix();
}

// Equal but for the rounding that recomputing the pose through a moved body brings.
bool NearlySame(const Matrix4& a, const Matrix4& b) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::fabs(a[i][j] - b[i][j]) > 1e-4f) return false;
    return true;
}

bool NearlySame(const Vector3& a, const Vector3& b) {
    // Tighter than the matrix test above; it tells a real change of scale, which needs a new
    // shape, from a mere move.
    return std::fabs(a.x - b.x) <= 1e-5f && std::fabs(a.y - b.y) <= 1e-5f && std::fabs(a.z - b.z) <= 1e-5f;
}

} // namespace

Rigidbody* OwnerBody(const btCollisionObject& o) {
    // The user index says what type the user pointer holds, so it must be tested before the cast.
    // A collider with an object of its own may still ride on a body; for a static one the result
    // is null.
    if (o.getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o.getUserPointer());
    if (o.getUserIndex() == kColliderObject)
        return static_cast<Collider*>(o.getUserPointer())->attachedRigidbody();
    return nullptr;
}

// Bullet asks this when two bounding boxes start to overlap, not on each step. A changed answer
// therefore reaches an existing pair only after one of its objects is re-added through Readd.
bool PhysicsWorld::Bullet::Filter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                           btBroadphaseProxy* p1) const {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!a || !b) return true;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
        // Neither is simulated: only a moving trigger cares.
        bool anyKinematic = a->isKinematicObject() || b->isKinematicObject();
        if (!anyKinematic || !(IsTriggerObject(*a) || IsTriggerObject(*b))) return false;
    }
    // One direction is enough because the layer table is symmetric. The user index is the layer
    // AddObject stored.
    if (!(Physics::CollisionMask(a->getUserIndex2()) & (1u << (b->getUserIndex2() & 31)))) return false;
    Rigidbody* ra = OwnerBody(*a);
    Rigidbody* rb = OwnerBody(*b);
    // Keeps a trigger carried by a body from pairing with that same body. Two static objects both
    // have a null owner, hence the first test.
    if (ra && ra == rb) return false;
    // Ignored collider pairs; a compound body ignores a partner only when all its colliders do.
    auto collidersOf = [](const btCollisionObject& o, Collider* const*& first, size_t& n, Collider*& single) {
        // Gives both kinds of object the same form, a pointer and a count. For a lone collider the
        // pointer refers to the caller's own variable, which must outlive the loops below.
        if (o.getUserIndex() == kBodyObject) {
            auto* body = static_cast<Rigidbody*>(o.getUserPointer());
            first = body->colliders_.data();
            n = body->colliders_.size();
        } else {
            single = static_cast<Collider*>(o.getUserPointer());
            first = &single;
            n = 1;
        }
    };
    Collider* sa = nullptr;
    Collider* sb = nullptr;
    Collider* const* fa = nullptr;
    Collider* const* fb = nullptr;
    size_t na = 0, nb = 0;
    collidersOf(*a, fa, na, sa);
    collidersOf(*b, fb, nb, sb);
    // A body without colliders has no pair that could be ignored.
    if (na == 0 || nb == 0) return true;
    // If a body has colliders A and B and only A ignores the wall, the pair of B and the wall lets
    // the two objects meet.
    for (size_t i = 0; i < na; ++i)
        for (size_t j = 0; j < nb; ++j)
            if (!Physics::GetIgnoreCollision(*fa[i], *fb[j])) return true;
    return false;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), bt_(std::make_unique<Bullet>()) {
    // These two hooks are globals in Bullet, so all worlds share them.
    gCalculateCombinedFrictionCallback = &CombineFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    bt_->filter.world = this;
    // Must be in place before the first object is added, or early pairs would form unfiltered.
    bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
    bt_->world.setGravity(ToBt(gravity_));
    // Bullet then refreshes boxes of active objects only, which is why code that moves a resting
    // or static object by hand calls updateSingleAabb.
    bt_->world.setForceUpdateAllAabbs(false);
    // Objects added from here on are filtered by the present table, so the first Sync has nothing
    // to redo.
    filterRevision_ = Physics::filterRevision();
    Physics::SetCurrentWorld(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty by now (the scene disables its objects first); let go of anything left.
    for (Joint* j : joints_) {
        // Disconnect takes the constraint out of Bullet only while world_ is set, so the pointer
        // is cleared after it. Joints go first because their constraints refer to the bodies freed
        // below.
        j->Disconnect();
        j->world_ = nullptr;
    }
    for (WheelCollider* w : wheels_)
        w->world_ = nullptr;
    for (Collider* c : colliders_) {
        // A solid member has no object; its shape is still in use by the body and has to wait
        // until the bodies are gone.
        if (c->object_) RemoveObject(*c->object_);
        c->object_.reset();
        c->world_ = nullptr;
    }
    for (Collider* c : pendingColliders_)
        c->world_ = nullptr;
    for (Rigidbody* rb : bodies_) {
        if (rb->inWorld_) bt_->world.removeRigidBody(rb->body_.get());
        rb->body_.reset();
        rb->compound_.reset();
        rb->world_ = nullptr;
    }
    // Bodies and compounds pointed at these shapes, so they are freed last.
    for (Collider* c : colliders_)
        c->shape_.reset();
    if (Physics::currentWorld() == this) Physics::SetCurrentWorld(nullptr);
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() const {
    return bt_->world;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    // Kept as well because SyncBody hands it to a body whose gravity is switched on later.
    gravity_ = g;
    bt_->world.setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_)
        rb->body_->activate(true);
}

// ---- Registration

void PhysicsWorld::Add(Collider& c) {
    // A component belongs to one world at a time, and a repeated Add does nothing.
    if (c.world_) return;
    c.world_ = this;
    c.pending_ = true;
    // The shape is not built yet; the next Sync attaches it, when other components enabled in the
    // same frame are there too.
    pendingColliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world_ != this) return;
    if (c.pending_) {
        // A pending collider has no pairs, no Bullet object and no place in colliders_.
        std::erase(pendingColliders_, &c);
    } else {
        // Comes before Detach, while the collider still has its body and its shape.
        EndPairsOf(c);
        Detach(c);
        size_t i = static_cast<size_t>(c.worldIndex_);
        // The last collider fills the gap, so removal costs the same at any size. If c is itself
        // last, it is copied onto itself, so its index may become -1 only after the pop.
        colliders_[i] = colliders_.back();
        colliders_[i]->worldIndex_ = static_cast<int>(i);
        colliders_.pop_back();
        c.worldIndex_ = -1;
    }
    // Detach has already taken the shape out of any object or compound that used it.
    c.shape_.reset();
    c.pending_ = false;
    c.world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.world_) return;
    rb.world_ = this;
    // The body exists at once, even before its colliders are attached, so velocities can be set on
    // it straight away.
    CreateBody(rb);
    bodies_.push_back(&rb);
    bodiesUnsorted_ = true;
    // Follows the body's creation; the colliders turn pending and find the new owner when Attach
    // walks up from them.
    ResolveSubtree(rb.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    if (rb.world_ != this) return;
    // Constraints hold references to the Bullet body and must go before it. The joints stay
    // registered, so Sync connects them again once both bodies are back.
    for (Joint* j : joints_)
        if (j->Uses(rb)) j->Disconnect();
    // Collected first because the last loop reorders colliders_. Triggers riding on the body are
    // included, though they are not in rb.colliders_.
    std::vector<Collider*> carried;
    for (Collider* c : colliders_)
        if (c->body_ == &rb) carried.push_back(c);
    for (Collider* c : carried)
        EndPairsOf(*c);
    rb.colliders_.clear();
    if (rb.inWorld_) {
        bt_->index.Touched(*rb.body_);
        bt_->world.removeRigidBody(rb.body_.get());
    }
    rb.inWorld_ = false;
    // Remember the motion so re-enabling continues it.
    rb.pendingVelocity_ = FromBt(rb.body_->getLinearVelocity());
    rb.pendingAngular_ = FromBt(rb.body_->getAngularVelocity());
    rb.body_.reset();
    rb.compound_.reset();
    // Attach looks for a body whose world_ is this one, so clearing it keeps the colliders from
    // choosing rb again.
    rb.world_ = nullptr;
    std::erase(bodies_, &rb);
    // Its colliders fall to the next body up, or become static.
    for (Collider* c : carried) {
        // Only triggers have an object here. Detach is no use for the solid ones, as it would
        // rebuild the body just freed.
        if (c->object_) RemoveObject(*c->object_);
        c->object_.reset();
        c->body_ = nullptr;
        size_t i = static_cast<size_t>(c->worldIndex_);
        colliders_[i] = colliders_.back();
        colliders_[i]->worldIndex_ = static_cast<int>(i);
        colliders_.pop_back();
        c->worldIndex_ = -1;
        c->pending_ = true;
        pendingColliders_.push_back(c);
    }
}

void PhysicsWorld::Add(Joint& j) {
    if (j.world_) return;
    j.world_ = this;
    // No constraint is made yet; Sync tries at each step until both bodies are in this world.
    joints_.push_back(&j);
}

void PhysicsWorld::Remove(Joint& j) {
    if (j.world_ != this) return;
    // Needs world_ still set to reach the Bullet world, so it comes before the next line.
    j.Disconnect();
    j.world_ = nullptr;
    std::erase(joints_, &j);
}

void PhysicsWorld::Add(WheelCollider& w) {
    if (w.world_) return;
    w.world_ = this;
    wheels_.push_back(&w);
}

void PhysicsWorld::Remove(WheelCollider& w) {
    if (w.world_ != this) return;
    w.world_ = nullptr;
    std::erase(wheels_, &w);
}

void PhysicsWorld::RefreshFiltering(Collider& c) {
    // A pending collider is filtered when it is attached, with the settings of that moment.
    if (c.world_ != this || c.pending_) return;
    if (c.object_)
        Readd(*c.object_, c.gameObject().layer());
    else if (c.body_ && c.body_->inWorld_)
        Readd(*c.body_->body_, c.body_->gameObject().layer());
}

// Colliders under a new body may have to move into it.
void PhysicsWorld::ResolveSubtree(SceneObject& root) {
    std::vector<Collider*> under;
    root.GetComponentsInChildren<Collider>(under);
    for (Collider* c : under) {
        if (c->world_ != this || c->pending_) continue;
        // Each collider leaves its old place completely and waits like a new one, so Attach alone
        // decides who owns it.
        EndPairsOf(*c);
        Detach(*c);
        size_t i = static_cast<size_t>(c->worldIndex_);
        colliders_[i] = colliders_.back();
        colliders_[i]->worldIndex_ = static_cast<int>(i);
        colliders_.pop_back();
        c->worldIndex_ = -1;
        c->pending_ = true;
        pendingColliders_.push_back(c);
    }
}

// ---- Bullet objects

void PhysicsWorld::AddObject(btCollisionObject& o, int layer) {
    // The layer must be stored first, since adding the object runs the pair filter, which reads
    // it.
    o.setUserIndex2(layer);
    bt_->index.Touched(o);
    if (auto* body = btRigidBody::upcast(&o))
        bt_->world.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
        bt_->world.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::RemoveObject(btCollisionObject& o) {
    // The index is told before the object leaves, as it is in AddObject before the object enters.
    bt_->index.Touched(o);
    if (auto* body = btRigidBody::upcast(&o))
        bt_->world.removeRigidBody(body);
    else
        bt_->world.removeCollisionObject(&o);
}

// A fresh broadphase proxy makes the pair filter judge the object again.
void PhysicsWorld::Readd(btCollisionObject& o, int layer) {
    RemoveObject(o);
    AddObject(o, layer);
}

void PhysicsWorld::Attach(Collider& c) {
    c.pending_ = false;
    Rigidbody* rb = nullptr;
    // Walks from the collider's own object towards the root and stops at the nearest one with a
    // body in this world; bodies that are disabled have no world and are passed over.
    for (Transform* t = &c.transform(); t && !rb; t = t->parent())
        for (Rigidbody* r : t->gameObject().GetComponents<Rigidbody>())
            if (r->world_ == this) rb = r;
    c.body_ = rb;
    c.syncedScale_ = c.transform().lossyScale();
    // Replaces any earlier shape, so Detach must have run before a second Attach. The synced
    // values below are the state this shape was built from.
    c.shape_ = c.BuildShape(c.syncedScale_);
    // Leads from a child shape inside a compound back to its collider.
    c.shape_->setUserPointer(&c);
    c.key_ = c.Key();
    c.syncedLayer_ = c.gameObject().layer();
    c.syncedPose_ = c.transform().localToWorldMatrix();
    c.syncedFriction_ = c.material.dynamicFriction;
    c.syncedBounce_ = c.material.bounciness;
    c.syncedCombine_ = c.material.frictionCombine;
    c.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    // Members of a body get no object; the next rebuild puts them in the compound. A trigger needs
    // its own, because the flag that switches off contact response belongs to a whole object.
    if (rb && !c.isTrigger) {
        rb->colliders_.push_back(&c);
        rb->shapeDirty_ = true;
        c.syncedInBody_ = PoseInBody(c, *rb);
        return;
    }
    c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    o.setWorldTransform(Pose(c.shapePosition(), c.shapeRotation()));
    o.setUserIndex(kColliderObject);
    o.setUserPointer(&c);
    SetMaterial(o, c.material);
    int flags = o.getCollisionFlags();
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (rb) {
        // A trigger carried by a body follows it like a kinematic object.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips pairs in which both objects are inactive, so a carried trigger stays awake
        // to notice sleeping bodies.
        o.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // A static object left awake would keep its contacts with sleeping bodies under test.
        o.setActivationState(ISLAND_SLEEPING);
    }
    o.setCollisionFlags(flags);
    AddObject(o, c.syncedLayer_);
}

void PhysicsWorld::Detach(Collider& c) {
    if (c.object_) {
        RemoveObject(*c.object_);
        c.object_.reset();
    } else if (Rigidbody* rb = c.body_) {
        // Out of the list first, so the rebuild makes a compound without it.
        std::erase(rb->colliders_, &c);
        RebuildBody(*rb); // before the shape goes: the compound points at it
    }
    c.body_ = nullptr;
}

void PhysicsWorld::CreateBody(Rigidbody& rb) {
    rb.compound_ = std::make_unique<btCompoundShape>();
    Transform& t = rb.transform();
    // Bullet reads a mass of 0 as static, hence the floor. There is no motion state: SyncBody sets
    // the pose and WriteBack reads it.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass, 1e-4f), nullptr, rb.compound_.get());
    rb.body_ = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *rb.body_;
    b.setUserIndex(kBodyObject);
    b.setUserPointer(&rb);
    // Bullet's body origin is the centre of mass, not the object's position; WriteBack undoes the
    // shift.
    btTransform pose = Pose(t.TransformPoint(rb.centerOfMass), t.rotation());
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    b.setLinearVelocity(ToBt(rb.pendingVelocity_));
    b.setAngularVelocity(ToBt(rb.pendingAngular_));
    // No real mass or constraint mask equals -1, so both count as changed.
    rb.syncedMass_ = -1; // properties applied by the next sync
    rb.syncedConstraints_ = -1;
    rb.syncedLayer_ = rb.gameObject().layer();
    rb.syncedPose_ = t.localToWorldMatrix();
    rb.shapeDirty_ = true;
    rb.depth_ = Depth(t);
    RebuildBody(rb);
}

void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    // Remakes the shape from rb.colliders_ while the body is out of the world, since Bullet's
    // cached boxes and contacts belong to the old shape. The btRigidBody itself survives, and with
    // it its velocity.
    btRigidBody& b = *rb.body_;
    if (rb.inWorld_) {
        bt_->index.Touched(b);
        bt_->world.removeRigidBody(&b);
    }
    rb.inWorld_ = false;
    Transform& t = rb.transform();
    btTransform pose = Pose(t.TransformPoint(rb.centerOfMass), t.rotation());
    btTransform inv = pose.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rb.colliders_.size()));
    for (Collider* c : rb.colliders_) {
        // Children are placed relative to the centre of mass. In an unscaled, unrotated object
        // with centre (0, 1, 0), a collider at the object's origin lands at (0, -1, 0).
        compound->addChildShape(inv * Pose(c->shapePosition(), c->shapeRotation()), c->shape_.get());
        c->syncedInBody_ = PoseInBody(*c, rb);
    }
    // A lone convex collider at the centre of mass is used as is: cheaper, and Bullet's continuous
    // detection only handles convex body shapes.
    bool single = rb.colliders_.size() == 1 && rb.colliders_[0]->shape_->isConvex() &&
                  compound->getChildTransform(0).getOrigin().length2() < 1e-10f &&
                  std::fabs(std::fabs(compound->getChildTransform(0).getRotation().w()) - 1.f) < 1e-6f;
    // The w test takes both signs because q and -q are the same rotation; near 1 means the child
    // is not turned against the body.
    b.setCollisionShape(single ? rb.colliders_[0]->shape_.get() : compound.get());
    // Frees the old compound, which is possible only now that the body points at the new shape.
    // The new one is kept even when the lone shape is used.
    rb.compound_ = std::move(compound);
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    rb.syncedCom_ = rb.centerOfMass;
    // Makes SyncBody work out the inertia again from the new shape.
    rb.syncedMass_ = -1;
    rb.syncedCcd_ = static_cast<CollisionDetectionMode>(-1); // sized from the new shape
    rb.shapeDirty_ = false;
    // A Bullet body has one material for all its children, so the first collider's stands for the
    // whole body.
    if (!rb.colliders_.empty()) SetMaterial(b, rb.colliders_.front()->material);
    // inWorld_ is still false, so SyncBody changes the body without removing or adding it;
    // AddObject then does that once, with everything up to date.
    SyncBody(rb);
    AddObject(b, rb.gameObject().layer());
    rb.syncedLayer_ = rb.gameObject().layer();
    rb.inWorld_ = true;
}

// Authored properties and hand-made moves of one body.
void PhysicsWorld::SyncBody(Rigidbody& rb) {
    btRigidBody& b = *rb.body_;
    Transform& t = rb.transform();
    if (rb.centerOfMass != rb.syncedCom_) {
        // Children sit relative to the centre of mass, so moving it means a rebuild, which Sync
        // does right after this call.
        rb.shapeDirty_ = true;
        rb.syncedCom_ = rb.centerOfMass;
    }
    // Taken before the synced values are overwritten below. Such a change alters what the pair
    // filter answers, so the body leaves the world here and rejoins at the end.
    bool structural = rb.isKinematic != rb.syncedKinematic_ || rb.gameObject().layer() != rb.syncedLayer_;
    if (structural && rb.inWorld_) {
        bt_->index.Touched(b);
        bt_->world.removeRigidBody(&b);
    }
    if (rb.mass != rb.syncedMass_ || rb.isKinematic != rb.syncedKinematic_) {
        int flags = b.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (rb.isKinematic) {
            b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A mass of 0 keeps forces and contacts from moving the body; it goes only where its
            // object goes.
            b.setMassProps(0, btVector3(0, 0, 0));
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            b.setActivationState(DISABLE_DEACTIVATION);
        } else {
            b.setCollisionFlags(flags);
            float m = std::max(rb.mass, 1e-4f);
            btVector3 inertia(0, 0, 0);
            if (!rb.colliders_.empty()) b.getCollisionShape()->calculateLocalInertia(m, inertia);
            // Without colliders the inertia is zero, which Bullet treats as unable to turn. A body
            // of mass 10 gets 1 on each axis instead.
            if (inertia.fuzzyZero()) inertia.setValue(0.1f * m, 0.1f * m, 0.1f * m);
            b.setMassProps(m, inertia);
            b.updateInertiaTensor();
            // setActivationState refuses to leave DISABLE_DEACTIVATION, so a body that was
            // kinematic could never sleep again without the forced call.
            if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
            b.activate(true);
        }
        rb.syncedMass_ = rb.mass;
        rb.syncedKinematic_ = rb.isKinematic;
        // Storing the opposite value makes the next block run whichever way useGravity is set.
        rb.syncedGravity_ = !rb.useGravity; // re-apply gravity below
    }
    if (rb.useGravity != rb.syncedGravity_) {
        int f = b.getFlags();
        if (rb.useGravity) {
            b.setFlags(f & ~BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(ToBt(gravity_));
        } else {
            // The flag stops Bullet from giving the body the world's gravity again when it is
            // re-added.
            b.setFlags(f | BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(btVector3(0, 0, 0));
        }
        rb.syncedGravity_ = rb.useGravity;
        b.activate(true);
    }
    if (rb.constraints != rb.syncedConstraints_) {
        int c = rb.constraints;
        // With only kFreezePositionY set, the factor is (1, 0, 1).
        b.setLinearFactor(btVector3(c & kFreezePositionX ? 0.f : 1.f, c & kFreezePositionY ? 0.f : 1.f,
                                    c & kFreezePositionZ ? 0.f : 1.f));
        b.setAngularFactor(btVector3(c & kFreezeRotationX ? 0.f : 1.f, c & kFreezeRotationY ? 0.f : 1.f,
                                     c & kFreezeRotationZ ? 0.f : 1.f));
        // Bullet's factors scale what forces do, not the motion already there.
        b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
        b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
        rb.syncedConstraints_ = c;
    }
    if (rb.collisionDetectionMode != rb.syncedCcd_) {
        float r = 0;
        if (rb.collisionDetectionMode != CollisionDetectionMode::Discrete && !rb.colliders_.empty()) {
            btVector3 mn, mx;
            b.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 half = (mx - mn) * 0.5f;
            // The smallest half extent sets the scale. A box of 2 by 1 by 0.4 gives 0.2, so
            // sweeping starts at 0.1 of motion per step with a sphere of radius 0.16. In Discrete
            // mode r stays 0, which turns sweeping off.
            r = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
        }
        b.setCcdMotionThreshold(r * 0.5f);
        b.setCcdSweptSphereRadius(r * 0.8f);
        rb.syncedCcd_ = rb.collisionDetectionMode;
    }
    float dt = Time::fixedDeltaTime();
    b.setDamping(BulletDamping(rb.drag, dt), BulletDamping(rb.angularDrag, dt));

    // Moves: kinematic bodies follow their object; dynamic ones are placed where they were put.
    if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
        // Whichever half was not requested keeps its present value. The transform then differs
        // from syncedPose_, so the block below passes the move to Bullet.
        Vector3 p = rb.hasMovePosition_ ? rb.movePosition_ : t.position();
        Quaternion q = rb.hasMoveRotation_ ? rb.moveRotation_ : t.rotation();
        t.SetPositionAndRotation(p, q);
        rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    }
    const Matrix4& m = t.localToWorldMatrix();
    // WriteBack stores the pose it writes, so a dynamic body differs here only when something else
    // moved it.
    if (m != rb.syncedPose_ || rb.isKinematic) {
        btTransform pose = Pose(t.TransformPoint(rb.centerOfMass), t.rotation());
        b.setWorldTransform(pose);
        if (!rb.isKinematic) {
            // Not done for a kinematic body: Bullet derives its velocity from the gap between the
            // two transforms, and needs that to push what it touches.
            b.setInterpolationWorldTransform(pose);
            b.activate(true);
        }
        // A body that is out of the world gets its box when it is added again.
        if (rb.inWorld_ && !structural) {
            bt_->world.updateSingleAabb(&b);
            bt_->index.Moved(b);
        }
        rb.syncedPose_ = m;
    }
    if (structural && rb.inWorld_) {
        AddObject(b, rb.gameObject().layer());
        rb.syncedLayer_ = rb.gameObject().layer();
    }
}

void PhysicsWorld::SyncCollider(Collider& c) {
    auto key = c.Key();
    bool reshape = key != c.key_;
    // The last element of the key tells trigger from solid.
    bool triggerFlip = key.back() != c.key_.back();
    // A collider with its own object is compared in world space. A solid member also moves
    // whenever its body does, so the other branch compares it within the body's frame.
    if (c.object_ || triggerFlip) {
        const Matrix4& m = c.transform().localToWorldMatrix();
        if (m != c.syncedPose_) {
            c.syncedPose_ = m;
            Vector3 s = c.transform().lossyScale();
            // Scale is built into the shape, so it cannot be followed by a new transform alone.
            if (s != c.syncedScale_) reshape = true;
            if (c.object_ && !reshape) {
                c.object_->setWorldTransform(Pose(c.shapePosition(), c.shapeRotation()));
                bt_->world.updateSingleAabb(c.object_.get());
                bt_->index.Moved(*c.object_);
            }
        }
    } else if (Rigidbody* rb = c.body_) {
        // A member moved or scaled on its body's children (a car growing its collider over its wheels).
        const Matrix4 inBody = PoseInBody(c, *rb);
        if (!NearlySame(inBody, c.syncedInBody_)) {
            if (!NearlySame(c.transform().lossyScale(), c.syncedScale_))
                reshape = true;
            else
                rb->shapeDirty_ = true;
            c.syncedInBody_ = inBody;
        }
    }
    if (reshape) {
        // Rebuilt from scratch: the shape, its place in a compound, trigger or not.
        EndPairsOf(c);
        // Attach puts the collider at the back of colliders_ under a new index, so its old slot
        // must be given up in between. Sync's loop allows for this reordering.
        Detach(c);
        size_t i = static_cast<size_t>(c.worldIndex_);
        colliders_[i] = colliders_.back();
        colliders_[i]->worldIndex_ = static_cast<int>(i);
        colliders_.pop_back();
        c.worldIndex_ = -1;
        Attach(c);
        return;
    }
    if (c.object_ && c.gameObject().layer() != c.syncedLayer_) {
        c.syncedLayer_ = c.gameObject().layer();
        Readd(*c.object_, c.syncedLayer_);
    }
    // A material changed at run time reaches the simulation; a body takes its first collider's.
    btCollisionObject* holder = c.object_ ? c.object_.get() : nullptr;
    if (!holder && c.body_ && c.body_->body_ && !c.body_->colliders_.empty() && c.body_->colliders_.front() == &c)
        holder = c.body_->body_.get();
    if (holder && (c.material.dynamicFriction != c.syncedFriction_ || c.material.bounciness != c.syncedBounce_ ||
                   c.material.frictionCombine != c.syncedCombine_)) {
        // Contacts read these values from the Bullet object, so no rebuild is needed.
        SetMaterial(*holder, c.material);
        c.syncedFriction_ = c.material.dynamicFriction;
        c.syncedBounce_ = c.material.bounciness;
        c.syncedCombine_ = c.material.frictionCombine;
    }
}

void PhysicsWorld::SortBodies() {
    // Parents come first, because writing a parent's transform also moves its children. In the
    // other order a child would be dragged off the pose just written and look moved by hand at the
    // next Sync. Equal depths keep their order of registration.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    bodiesUnsorted_ = false;
}

void PhysicsWorld::Sync() {
    // Re-adding what can move is enough: two static objects never pair, so any other pair has at
    // least one side added anew. Static colliders stay where they are.
    if (Physics::filterRevision() != filterRevision_) {
        filterRevision_ = Physics::filterRevision();
        for (Rigidbody* rb : bodies_)
            if (rb->inWorld_) Readd(*rb->body_, rb->gameObject().layer());
        for (Collider* c : colliders_)
            if (c->object_ && c->body_) Readd(*c->object_, c->gameObject().layer());
    }
    // New colliders (in order of enabling, so compound children keep a stable order).
    size_t attached = 0;
    // The list is swapped out before the loop, so a collider registered during an Attach waits for
    // the next round instead of disturbing this one.
    while (!pendingColliders_.empty()) {
        std::vector<Collider*> batch;
        batch.swap(pendingColliders_);
        for (Collider* c : batch)
            Attach(*c);
        attached += batch.size();
    }
    // Trees grown one insertion at a time answer rays slowly; rebalance after a bulk load.
    if (attached >= 64) bt_->broadphase.optimize();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        SyncCollider(*c);
        // A reshaped collider goes to the back and the former last one takes slot i. At slot 0 the
        // index wraps below zero and the loop's increment brings it back to 0. A collider that was
        // already last returns to its own slot, and the loop goes on.
        if (colliders_[i] != c) --i; // it moved to the back; look at whatever took its place
    }
    if (bodiesUnsorted_) SortBodies();
    for (Rigidbody* rb : bodies_) {
        SyncBody(*rb);
        // The flag may come from Attach, SyncCollider or SyncBody, so several changes in one step
        // cost one rebuild.
        if (rb->shapeDirty_) RebuildBody(*rb);
    }
    // Runs last because Connect reads the poses of both Bullet bodies and needs them in the world.
    // A broken joint is not tried again.
    for (Joint* j : joints_)
        if (!j->connected() && !j->isBroken()) j->Connect(*this);
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        btRigidBody& b = *rb->body_;
        // A kinematic body takes its pose from the object, not the other way round, and a sleeping
        // one has not moved.
        if (rb->isKinematic || !b.isActive()) continue;
        const btTransform& pose = b.getWorldTransform();
        Transform& t = rb->transform();
        Quaternion q = glm::normalize(FromBt(pose.getRotation()));
        // Goes from the centre of mass back to the object's position. With centre (0, 1, 0), scale
        // 2, no rotation and a Bullet origin of (0, 5, 0), the object is placed at (0, 3, 0).
        Vector3 origin = FromBt(pose.getOrigin()) - q * (rb->centerOfMass * t.lossyScale());
        t.SetPositionAndRotation(origin, q);
        rb->syncedPose_ = t.localToWorldMatrix();
    }
}

void PhysicsWorld::PhysicsStep(float dt) {
    Physics::SetCurrentWorld(this);
    Sync();
    for (size_t i = 0; i < wheels_.size(); ++i)
        wheels_[i]->Simulate(*this, dt);
    for (Rigidbody* rb : bodies_) {
        // Recorded after the wheels have acted and before Bullet solves contacts, so the velocity
        // before an impact is still known afterwards.
        rb->stepVelocity_ = FromBt(rb->body_->getLinearVelocity());
        rb->stepAngular_ = FromBt(rb->body_->getAngularVelocity());
    }
    // With no substeps Bullet advances by exactly dt and leaves no remainder to interpolate.
    bt_->world.stepSimulation(dt, 0, dt);
    bt_->index.MoversMoved();
    WriteBack();
    if (!joints_.empty()) {
        // Break handlers may disable other joints.
        std::vector<Ref<Joint>> joints(joints_.begin(), joints_.end());
        // The loop runs over a copy, and each joint is checked again, since an earlier break may
        // have taken it out of this world.
        for (Ref<Joint>& j : joints)
            if (j && j->world_ == this) j->CheckBreak();
    }
    CollectContacts();
    // Comes last, so handlers find transforms and joints as this step left them.
    DeliverEvents();
}

} // namespace Engine
