#pragma once
// Street furniture (lamp posts, bins, benches, signs) that stands still and costs no physics until it is
// hit hard enough, blown, kicked or pulled; then it is a free body, speed-limited for a while. When its
// object is switched off with its sector it drops the body and stands at its resting place again.
#include "core/sectors/IStashable.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {
class Animator;
}

namespace Game::GlobalComponent {

class PseudoDynamicObject : public Engine::Component, public IStashable {
    VANTAGE_COMPONENT("PseudoDynamicObject")
public:
    static constexpr float RigidbodyClampSpeedPeriod = 5.f;

    int BodyMass = 100;
    float StayImpulse = 1000.f;
    float MaxVelocity = 75.f;
    bool isAnimated = false;
    bool IsDebug = false;

    // Physical from now on (if not yet); force is an impulse at the centre, direction an angular impulse.
    void ReplaceOnDynamic(const Engine::Vector3& force, const Engine::Vector3& direction);
    // The body of a physical prop; none while it stands.
    Engine::Rigidbody* Body() const { return ownRigidbody.get(); }
    bool IsDynamic() const { return alreadyDynamic; }
    const Engine::Vector3& InitialPosition() const { return initialPosition; }
    const Engine::Quaternion& InitialRotation() const { return initialRotation; }
    // Whether the speed limit is still being enforced.
    bool SpeedClamped() const { return clamping_; }

    StashableKind StashKind() const override { return StashableKind::PhysicalProp; }

    void OnCreate() override;
    void OnContactEnter(const Engine::Collision& collision) override;
    void OnDisable() override;

    template <class B> static void Describe(B& t) {
        t.Field("BodyMass", &PseudoDynamicObject::BodyMass);
        t.Field("StayImpulse", &PseudoDynamicObject::StayImpulse);
        t.Field("MaxVelocity", &PseudoDynamicObject::MaxVelocity);
        t.Field("isAnimated", &PseudoDynamicObject::isAnimated);
        t.Field("IsDebug", &PseudoDynamicObject::IsDebug);
    }

private:
    Engine::Vector3 ColliderCentre() const;
    Engine::Animator* OwnAnimation() const;
    void SetAnimationPlaying(bool playing) const;
    Engine::Routine ClampSpeed();

    Engine::Vector3 initialPosition{0.f};
    Engine::Quaternion initialRotation{1, 0, 0, 0};
    Engine::Ref<Engine::Rigidbody> ownRigidbody;
    bool alreadyDynamic = false;
    Engine::Ref<Engine::SceneObject> startParent;
    Engine::RoutineHandle clampRoutine_;
    bool clamping_ = false;
};

} // namespace Game::GlobalComponent
