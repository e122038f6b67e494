#pragma once
// Steps the scene's animators: Normal and UnscaledTime ones in the frame update (after the components'
// frame hooks), AnimatePhysics ones in each physics step, before the physics world moves.
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {

class Animator;

class AnimationSystem : public SceneSystem {
public:
    explicit AnimationSystem(Scene& scene) : scene_(scene) {}
    int Order() const override { return -100; }
    void PhysicsStep(float dt) override;
    void FrameUpdate(float dt) override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t count() const { return animators_.size() - holes_; }

private:
    void Step(bool physics, float dt);
    void Compact();

    Scene& scene_;
    std::vector<Animator*> animators_;
    size_t holes_ = 0;
    int stepping_ = 0;
};

} // namespace Engine
