#pragma once
// Moves or turns a scene node to a target pose over a fixed time, advanced in the physics step, with an
// optional call at the end. One per scene, kept under the camera rig's root.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using OnFinish = std::function<void()>;

class Tween {
public:
    virtual ~Tween() = default;

    Engine::Ref<Engine::SceneObject> Transform;
    float Time = 0.f;
    float Timeout = 0.f;
    OnFinish callback;

    // One step of dt seconds: the node takes the pose of the elapsed fraction.
    virtual void Advance(float dt) = 0;
    bool Finished() const { return Time <= Timeout; }

protected:
    // A tween without duration is already at its end.
    float Fraction() const { return Time > 0.f ? Engine::Math::Clamp01(Timeout / Time) : 1.f; }
};

class TweenPos : public Tween {
public:
    Engine::Vector3 TargetPos{0.f};
    Engine::Vector3 StartPos{0.f};
    void Advance(float dt) override;
};

class TweenRot : public Tween {
public:
    Engine::Quaternion TargetRot = Engine::Math::Identity();
    Engine::Quaternion StartRot = Engine::Math::Identity();
    void Advance(float dt) override;
};

class Tweener : public Engine::Component {
    VANTAGE_COMPONENT("Tweener")
public:
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<Tween*> finishedTweens;

    ~Tweener() override;

    // The registered tweener, else the first under the camera rig's root, else a new one there; none
    // without a running scene.
    static Tweener* Instance();

    void MoveTo(Engine::SceneObject& node, const Engine::Vector3& targetPos, float time,
                OnFinish onFinish = {});
    void RotateTo(Engine::SceneObject& node, const Engine::Quaternion& rotation, float time,
                  OnFinish onFinish = {});

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B&) {}

private:
    static inline Tweener* instance_ = nullptr;
};

} // namespace Game
