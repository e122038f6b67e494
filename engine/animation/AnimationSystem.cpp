/*
 * Holds animators in a vector and gives each one its index, so adding and removing need no search.
 * PhysicsStep and FrameUpdate share one loop that picks animators by update mode. Removal leaves a
 * null hole, and Compact closes the holes once no step is running.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace Engine {

void AnimationSystem::Add(Animator& a) {
    if (a.systemSlot_ >= 0) return;
    a.systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    if (a.systemSlot_ < 0) return;
    animators_[a.systemSlot_] = nullptr; // holes keep the order stable while a step runs
    a.systemSlot_ = -1;
    ++holes_;
    if (!stepping_) Compact();
}

void AnimationSystem::Compact() {
    if (!holes_) return;
    size_t out = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        // Remove indexes by this slot, so it must follow the move: slot 2 behind one hole becomes
        // 1.
        a->systemSlot_ = static_cast<int>(out);
        animators_[out++] = a;
    }
    animators_.resize(out);
    holes_ = 0;
}

void AnimationSystem::Step(bool physics, float dt) {
    ++stepping_;
    float unscaled = scene_.clock().unscaledDeltaTime();
    // Animators added during the step start on the next one.
    size_t n = animators_.size();
    // An Update may add animators and reallocate the vector, so the loop goes by index.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        AnimatorUpdateMode mode = a->updateMode();
        if (physics != (mode == AnimatorUpdateMode::AnimatePhysics)) continue;
        a->Update(mode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
    }
    --stepping_;
    if (!stepping_) Compact();
}

void AnimationSystem::PhysicsStep(float dt) {
    Step(true, dt);
}
void AnimationSystem::FrameUpdate(float dt) {
    Step(false, dt);
}

} // namespace Engine
