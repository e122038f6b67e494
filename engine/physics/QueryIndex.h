#pragma once
// Our own search structure for rays and sweeps, in place of Bullet's broadphase walk (which cannot
// stop at the nearest hit): one tree over the static colliders, rebuilt only when one of them is
// added, removed or moved, and one over everything that moves, rebuilt after each change.
#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/physics/AabbTree.h"

namespace Engine {

class QueryIndex {
public:
    // Static colliders: collider objects with no body to carry them.
    static bool IsStatic(const btCollisionObject& o);

    // The object was added to or removed from Bullet.
    void Touched(const btCollisionObject& o) { (IsStatic(o) ? staticsDirty_ : moversDirty_) = true; }
    // Its box changed.
    void Moved(const btCollisionObject& o) { (IsStatic(o) ? staticsMoved_ : moversDirty_) = true; }
    // Bodies may have moved (a simulation step).
    void MoversMoved() { moversDirty_ = true; }
    // Brings the trees up to date with the world's objects and their broadphase boxes.
    void Refresh(const btCollisionObjectArray& objects);

    // Calls visit(object) for each object whose box (grown by grow) the segment meets within
    // [0, limit()] of from + t * delta, statics first, each tree front to back.
    template <class Limit, class Visit>
    void Cast(const btVector3& from, const btVector3& delta, const AabbTree::Box& grow, Limit&& limit,
              Visit&& visit) const {
        Vector3 f(from.x(), from.y(), from.z()), d(delta.x(), delta.y(), delta.z());
        statics_.Cast(f, d, grow, limit, [&](uint32_t i) { visit(*statics_.objects[i]); });
        movers_.Cast(f, d, grow, limit, [&](uint32_t i) { visit(*movers_.objects[i]); });
    }

private:
    struct Part : AabbTree {
        std::vector<btCollisionObject*> objects;
    };
    // Refits between rebuilds, so statics moved every frame cannot loosen the tree for good.
    static constexpr int kRefitsPerRebuild = 32;
    static void Gather(const Part& part, std::vector<AabbTree::Box>& boxes);

    Part statics_, movers_;
    std::vector<AabbTree::Box> scratch_;
    bool staticsDirty_ = true, staticsMoved_ = false, moversDirty_ = true;
    int staticRefits_ = 0;
};

} // namespace Engine
