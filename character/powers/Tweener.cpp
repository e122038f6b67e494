/*
 * Runs pose changes spread over time. MoveTo and RotateTo queue a tween that starts from the
 * node's pose at the time of the call; each physics step advances the queued tweens, runs the
 * callbacks of those that finished and removes them afterwards. The static instance_ is set on
 * creation, and Instance fills it on demand.
 */
#include "character/powers/Tweener.h"

#include <algorithm>

#include "camera/modes/CameraInstance.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace Game {

void TweenPos::Advance(float dt) {
    // Fraction is clamped, so a step past the end lands on the target: 0.52 s of 0.5 gives 1. With
    // the node gone the time still runs, so the callback comes all the same.
    Timeout += dt;
    if (Engine::SceneObject* node = Transform.get())
        node->transform().SetPosition(Engine::Math::Lerp(StartPos, TargetPos, Fraction()));
}

void TweenRot::Advance(float dt) {
    Timeout += dt;
    if (Engine::SceneObject* node = Transform.get())
        node->transform().SetRotation(Engine::Math::Slerp(StartRot, TargetRot, Fraction()));
}

Tweener::~Tweener() {
    // Cleared just when it is this one, so an older tweener going away can't unregister a newer
    // one.
    if (instance_ == this) instance_ = nullptr;
}

Tweener* Tweener::Instance() {
    if (!instance_) instance_ = CameraInstance::CreateInstance<Tweener>("Tweener");
    return instance_;
}

void Tweener::OnCreate() {
    instance_ = this;
    tweens.clear();
    finishedTweens.clear();
}

void Tweener::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void Tweener::MoveTo(Engine::SceneObject& node, const Engine::Vector3& targetPos, float time,
                     OnFinish onFinish) {
    auto tween = std::make_unique<TweenPos>();
    tween->Transform = &node;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->StartPos = node.transform().position();
    tween->TargetPos = targetPos;
    tweens.push_back(std::move(tween));
}

void Tweener::RotateTo(Engine::SceneObject& node, const Engine::Quaternion& rotation, float time,
                       OnFinish onFinish) {
    auto tween = std::make_unique<TweenRot>();
    tween->Transform = &node;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->StartRot = node.transform().rotation();
    tween->TargetRot = rotation;
    tweens.push_back(std::move(tween));
}

void Tweener::OnPhysicsStep() {
    const float dt = Engine::Time::deltaTime();
    // Tweens a callback adds join at the end and start with the next pass; indices stay valid.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback may grow the vector, which moves the unique_ptrs but not the tweens, so this
        // raw pointer stays valid.
        Tween* tween = tweens[i].get();
        tween->Advance(dt);
        if (!tween->Finished()) continue;
        // Erasing waits until after the loop, as doing it here would shift the indices.
        finishedTweens.push_back(tween);
        if (tween->callback) {
            // Moved out first: the callback may start a new tween on the same node.
            OnFinish done = std::move(tween->callback);
            tween->callback = nullptr;
            done();
        }
    }
    if (finishedTweens.empty()) return;
    std::erase_if(tweens, [this](const std::unique_ptr<Tween>& t) {
        return std::find(finishedTweens.begin(), finishedTweens.end(), t.get()) != finishedTweens.end();
    });
    // These pointers now refer to destroyed tweens and must not last into the next step.
    finishedTweens.clear();
}

} // namespace Game
