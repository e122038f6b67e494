/*
 * Keeps two search trees, one for static colliders and one for everything else, in step with
 * Bullet's object list. Changes only set flags; Refresh then does the cheapest update that covers
 * them and clears them.
 */
#include "engine/physics/QueryIndex.h"

#include "engine/physics/PhysicsWorldInternal.h"

namespace Engine {

bool QueryIndex::IsStatic(const btCollisionObject& o) {
    return o.getUserIndex() == kColliderObject && !OwnerBody(o);
}

void QueryIndex::Refresh(const btCollisionObjectArray& objects) {
    // Only pure movement advances the counter: 31 refits pass between rebuilds, and the 32nd falls
    // through to a full rebuild.
    if (staticsMoved_ && !staticsDirty_ && ++staticRefits_ < kRefitsPerRebuild) {
        Gather(statics_, scratch_);
        statics_.Refit(scratch_);
        staticsMoved_ = false;
    }
    staticsDirty_ |= staticsMoved_;
    if (!staticsDirty_ && !moversDirty_) return;
    if (staticsDirty_) {
        staticRefits_ = 0;
        statics_.objects.clear();
    }
    if (moversDirty_) movers_.objects.clear();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* o = objects[i];
        bool still = IsStatic(*o);
        // Only a list cleared above is refilled; pushing into the other would duplicate its
        // objects.
        if (still ? staticsDirty_ : moversDirty_) (still ? statics_ : movers_).objects.push_back(o);
    }
    if (staticsDirty_) {
        Gather(statics_, scratch_);
        statics_.Build(scratch_);
    }
    if (moversDirty_) {
        Gather(movers_, scratch_);
        movers_.Build(scratch_);
    }
    staticsDirty_ = staticsMoved_ = moversDirty_ = false;
}

// The broadphase boxes are the ones Bullet's own walk would test.
void QueryIndex::Gather(const Part& part, std::vector<AabbTree::Box>& boxes) {
    // Boxes must keep the order of part.objects, because Cast uses the tree's index to find the
    // object.
    boxes.clear();
    for (const btCollisionObject* o : part.objects) {
        const btBroadphaseProxy& p = *o->getBroadphaseHandle();
        boxes.push_back({{p.m_aabbMin.x(), p.m_aabbMin.y(), p.m_aabbMin.z()},
                         {p.m_aabbMax.x(), p.m_aabbMax.y(), p.m_aabbMax.z()}});
    }
}

} // namespace Engine
