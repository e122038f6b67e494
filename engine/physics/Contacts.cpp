// Contact and trigger bookkeeping: which collider pairs touch this step, and the hooks that follow.
#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using namespace BulletMath;

namespace {

// Manifold points closer than this count as touching.
constexpr float kTouchDistance = 0.01f;

} // namespace

// How fast the collider's surface moved at p as the step began, before the contact answered.
Vector3 PhysicsWorld::StepVelocity(const Collider& c, const Vector3& p) {
    Rigidbody* rb = c.attachedRigidbody();
    if (!rb) return Vector3(0);
    // A kinematic body is asked for its point velocity directly; other bodies use the velocities
    // held in stepVelocity_ and stepAngular_.
    if (rb->isKinematic) return rb->GetPointVelocity(p);
    // Linear velocity plus spin about the centre of mass: an angular velocity of (0, 0, 2) at an
    // offset of (1, 0, 0) adds (0, 2, 0).
    return rb->stepVelocity_ + Math::Cross(rb->stepAngular_, p - rb->worldCenterOfMass());
}

namespace {

// Orders pairs by first id, then second. The sort and the comparison with pairs_ must both use
// this order.
bool KeyLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) {
    return a0 != a1 ? a0 < a1 : b0 < b1;
}

Collision MakeCollision(Collider& other) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = &other.gameObject();
    // The transform is the body's when there is one, while gameObject remains the collider's own
    // object.
    c.transform = c.rigidbody ? &c.rigidbody->transform() : &other.transform();
    return c;
}

} // namespace

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    // The user index says what the user pointer refers to, so it must be checked before either
    // cast.
    if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < rb->colliders_.size())
        return rb->colliders_[static_cast<size_t>(childIndex)];
    // Without a usable child index the collider is certain only if the body has exactly one.
    return rb->colliders_.size() == 1 ? rb->colliders_.front() : nullptr;
}

// Gathers the touching points into one Touch per collider pair, sorts them by id, and walks them
// alongside the sorted pairs_ of the previous step to queue enter, stay and exit events. No hooks
// run here; DeliverEvents does that.
void PhysicsWorld::CollectContacts() {
    touches_.clear();
    btCollisionDispatcher& d = bt_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > kTouchDistance) continue;
            Collider* a = ColliderOf(m->getBody0(), p.m_index0);
            Collider* b = ColliderOf(m->getBody1(), p.m_index1);
            if (!a || !b || a == b) continue;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 n = FromBt(p.m_normalWorldOnB);
            Vector3 at = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
            float impulse = p.getAppliedImpulse();
            // The lower id always comes first, so a pair has the same key whichever way Bullet
            // reports it. The normal has to turn with the swap to keep pointing from b towards a.
            if (a->instanceId() > b->instanceId()) {
                std::swap(a, b);
                n = -n;
            }
            // Only the latest entry is compared, so a pair whose points arrive apart gets several
            // entries; the pass after the sort merges them.
            if (touches_.empty() || touches_.back().ca != a || touches_.back().cb != b) {
                Touch t;
                t.a = a->instanceId();
                t.b = b->instanceId();
                t.ca = a;
                t.cb = b;
                t.trigger = a->isTrigger || b->isTrigger;
                touches_.push_back(std::move(t));
            }
            Touch& t = touches_.back();
            t.points.push_back({at, n, p.getDistance(), a, b});
            t.impulse += n * impulse;
            t.relativeVelocity += StepVelocity(*b, at) - StepVelocity(*a, at);
        }
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& x, const Touch& y) { return KeyLess(x.a, x.b, y.a, y.b); });
    // One entry per collider pair.
    size_t out = 0;
    // After sorting, equal pairs are neighbours and are folded into the entry at out - 1; others
    // move down to close the gaps.
    for (size_t i = 0; i < touches_.size(); ++i) {
        if (out > 0 && touches_[out - 1].a == touches_[i].a && touches_[out - 1].b == touches_[i].b) {
            Touch& dst = touches_[out - 1];
            dst.points.insert(dst.points.end(), touches_[i].points.begin(), touches_[i].points.end());
            dst.impulse += touches_[i].impulse;
            dst.relativeVelocity += touches_[i].relativeVelocity;
        } else {
            if (out != i) touches_[out] = std::move(touches_[i]);
            ++out;
        }
    }
    touches_.resize(out);
    // Velocities were summed per point and become an average, whereas the impulse stays a total.
    // Every entry was created together with a point, so the divisor is at least 1.
    for (Touch& t : touches_)
        t.relativeVelocity /= static_cast<float>(t.points.size());

    // Compare with the previous step.
    events_.clear();
    std::vector<Pair> next;
    next.reserve(touches_.size());
    size_t j = 0;
    for (Touch& t : touches_) {
        // Old pairs that sort before the current one no longer touch. With old pairs (1,2), (1,5)
        // and touches (1,3), (1,5), this queues an exit for (1,2), an enter for (1,3) and a stay
        // for (1,5).
        while (j < pairs_.size() && KeyLess(pairs_[j].a, pairs_[j].b, t.a, t.b)) {
            events_.push_back({Event::kExit, pairs_[j].trigger, pairs_[j].ca, pairs_[j].cb, {}, {}});
            ++j;
        }
        bool known = j < pairs_.size() && pairs_[j].a == t.a && pairs_[j].b == t.b;
        if (known) ++j;
        next.push_back({t.a, t.b, t.ca, t.cb, t.trigger});
        Event e{known ? Event::kStay : Event::kEnter, t.trigger, t.ca, t.cb, {}, {}};
        if (!t.trigger) {
            e.forA = MakeCollision(*t.cb);
            e.forA.contacts = t.points;
            e.forA.impulse = t.impulse;
            e.forA.relativeVelocity = t.relativeVelocity;
            e.forB = MakeCollision(*t.ca);
            e.forB.contacts = t.points;
            // The points were recorded from a's side, so b's copy needs the normals reversed and
            // the colliders exchanged.
            for (ContactPoint& cp : e.forB.contacts) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
            e.forB.impulse = -t.impulse;
            e.forB.relativeVelocity = -t.relativeVelocity;
        }
        events_.push_back(std::move(e));
    }
    // Whatever is left sorts after the last touch and has ended as well.
    for (; j < pairs_.size(); ++j)
        events_.push_back({Event::kExit, pairs_[j].trigger, pairs_[j].ca, pairs_[j].cb, {}, {}});
    pairs_.swap(next);
}

void PhysicsWorld::DeliverEvents() {
    std::vector<Event> events;
    // The queue is taken over first, so hooks that reach events_ can't disturb this loop.
    events.swap(events_);
    for (Event& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (e.kind == Event::kExit) {
            // Exits were queued without collision data. It is filled in here, once both colliders
            // are known to exist, and has no contacts.
            if (a && b && !e.trigger) {
                e.forA = MakeCollision(*b);
                e.forB = MakeCollision(*a);
            }
            if (a && b) {
                Deliver(Event::kExit, *a, *b, e.trigger ? nullptr : &e.forA);
                if (e.b.get() && e.a.get()) Deliver(Event::kExit, *b, *a, e.trigger ? nullptr : &e.forB);
            }
            continue;
        }
        // A hook earlier in this pass may have removed either side; its exit was sent then.
        auto live = [this](const Ref<Collider>& r) { return r.get() && r->world_ == this && !r->pending_; };
        if (!live(e.a) || !live(e.b)) continue;
        Deliver(e.kind, *a, *b, e.trigger ? nullptr : &e.forA);
        if (live(e.a) && live(e.b)) Deliver(e.kind, *b, *a, e.trigger ? nullptr : &e.forB);
    }
    events.clear();
    if (events_.empty()) events_.swap(events); // keep the capacity
}

// Sends the exits for a collider's open pairs, to the other side only. The pairs leave pairs_
// before any hook runs, so a hook that leads back here finds them gone and they don't end twice.
void PhysicsWorld::EndPairsOf(Collider& c) {
    uint64_t id = c.instanceId();
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != id && p.b != id) return false;
        ended.push_back(p);
        return true;
    });
    for (const Pair& p : ended) {
        Collider* other = p.a == id ? p.cb.get() : p.ca.get();
        if (!other) continue;
        Collision col = MakeCollision(c);
        Deliver(Event::kExit, *other, c, p.trigger ? nullptr : &col);
    }
}

// Calls the hook on the components of self's object, then on those of its body's object if that is
// a different one. A null collision selects the trigger hooks.
void PhysicsWorld::Deliver(int kind, Collider& self, Collider& other, const Collision* collision) {
    SceneObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    Ref<Collider> otherRef(&other);
    // A hook may cause another delivery, so each nesting level has its own reusable list. The
    // lists are held by pointer, which keeps this reference valid when receiverLists_ grows.
    if (deliverDepth_ == receiverLists_.size())
        receiverLists_.push_back(std::make_unique<std::vector<Ref<Component>>>());
    std::vector<Ref<Component>>& receivers = *receiverLists_[deliverDepth_];
    struct Nesting {
        size_t& depth;
        std::vector<Ref<Component>>& list;
        ~Nesting() {
            list.clear();
            --depth;
        }
    } nesting{++deliverDepth_, receivers};
    for (SceneObject* target : targets) {
        if (!target) continue;
        Ref<SceneObject> targetRef(target);
        // Hooks may add or remove components, so the loop runs over a copied list of references
        // and not over components() itself.
        receivers.clear();
        for (auto& comp : target->components())
            receivers.emplace_back(comp.get());
        for (Ref<Component>& r : receivers) {
            Component* comp = r.get();
            // Checked anew for each receiver, as the hook before it may have destroyed this
            // component or the other collider.
            if (!comp || !comp->created() || !otherRef) continue;
            if (collision) {
                if (kind == Event::kEnter)
                    comp->OnContactEnter(*collision);
                else if (kind == Event::kStay)
                    comp->OnContactStay(*collision);
                else
                    comp->OnContactExit(*collision);
            } else {
                if (kind == Event::kEnter)
                    comp->OnTriggerEnter(other);
                else if (kind == Event::kStay)
                    comp->OnTriggerStay(other);
                else
                    comp->OnTriggerExit(other);
            }
        }
        if (!targetRef) break;
    }
}

} // namespace Engine
