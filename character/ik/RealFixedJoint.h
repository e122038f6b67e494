/*
 * Declares the component that holds the arm's scene references, tuning values and measured
 * lengths. OnStart and OnAfterFrame are the two engine callbacks it overrides, and Describe
 * registers the configurable part of the state by name.
 */
#pragma once
// Keeps a hand on a target: turns the upper arm (this object) and the forearm so the arm reaches it,
// blended in by a fixed share every frame after the animation.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RealFixedJoint : public Engine::Component {
    VANTAGE_COMPONENT("RealFixedJoint")
public:
    static constexpr float kReachMargin = 0.1f;

    bool Debug = false;
    Engine::Ref<Engine::SceneObject> Forearm;
    Engine::Ref<Engine::SceneObject> Hand;
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Ref<Engine::SceneObject> RooTransform;
    // The three rotation offsets have separate fields, so the upper arm, forearm and hand can be
    // corrected independently of each other.
    Engine::Vector3 OfsetRotation{90.f, 0.f, 0.f};
    Engine::Vector3 ForearmOfsetRotation{90.f, 0.f, 0.f};
    Engine::Vector3 HandOfsetRotation{90.f, 0.f, 0.f};
    float Transition = 0.1f;
    float elbowAngle = 0.f;
    // From here to armLength the fields are not registered in Describe. They start empty or at
    // zero and belong to the running component.
    Engine::Ref<Engine::SceneObject> armIK;
    Engine::Ref<Engine::SceneObject> armRotation;
    float upperArmLength = 0.f;
    float forearmLength = 0.f;
    float armLength = 0.f;

    void OnStart() override;
    void OnAfterFrame() override;

    // The strings are the registered names, so renaming a member in C++ does not rename its field
    // here.
    template <class B> static void Describe(B& t) {
        t.Field("Debug", &RealFixedJoint::Debug);
        t.Field("Forearm", &RealFixedJoint::Forearm);
        t.Field("Hand", &RealFixedJoint::Hand);
        t.Field("Target", &RealFixedJoint::Target);
        t.Field("RooTransform", &RealFixedJoint::RooTransform);
        t.Field("OfsetRotation", &RealFixedJoint::OfsetRotation);
        t.Field("ForearmOfsetRotation", &RealFixedJoint::ForearmOfsetRotation);
        t.Field("HandOfsetRotation", &RealFixedJoint::HandOfsetRotation);
        t.Field("Transition", &RealFixedJoint::Transition);
        t.Field("elbowAngle", &RealFixedJoint::elbowAngle);
    }
};

} // namespace Game
