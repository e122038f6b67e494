#pragma once
// Two-bone limbs (upper arm, forearm, hand) that follow a target and an elbow target after the animation,
// solved again only when a target has moved relative to the body.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class MyCustomIK;

class Limb {
public:
    // Targets that moved less than this (1 cm, squared) relative to the body keep the last solve.
    static constexpr float kMoveThreshold = 0.0001f;
    static constexpr float kReachMargin = 0.0001f;

    std::string LimbName;
    Engine::Ref<Engine::SceneObject> upperArm;
    Engine::Ref<Engine::SceneObject> forearm;
    Engine::Ref<Engine::SceneObject> hand;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::SceneObject> elbowTarget;
    Engine::Vector3 LastFrameTargetPosition{0.f};
    Engine::Vector3 LastFrameElbowTargetPosition{0.f};
    bool IsEnabled = false;
    float Weight = 1.f;
    Engine::Quaternion upperArmStartRotation = Engine::Math::Identity();
    Engine::Quaternion forearmStartRotation = Engine::Math::Identity();
    Engine::Quaternion handStartRotation = Engine::Math::Identity();
    Engine::Vector3 targetRelativeStartPosition{0.f};
    Engine::Vector3 elbowTargetRelativeStartPosition{0.f};
    Engine::Ref<Engine::SceneObject> upperArmAxisCorrection;
    Engine::Ref<Engine::SceneObject> forearmAxisCorrection;
    Engine::Ref<Engine::SceneObject> handAxisCorrection;
    Engine::Ref<Engine::SceneObject> parentForAxis;

    void Initialialization(MyCustomIK& IKObject);
    bool NeedToRecalculate(const Engine::Transform& ParentBodyTransform) const;
    void CalculateIK(const Engine::Transform& ParentBodyTransform);

    template <class B> static void Describe(B& t) {
        t.Field("LimbName", &Limb::LimbName);
        t.Field("upperArm", &Limb::upperArm);
        t.Field("forearm", &Limb::forearm);
        t.Field("hand", &Limb::hand);
        t.Field("target", &Limb::target);
        t.Field("elbowTarget", &Limb::elbowTarget);
        t.Field("IsEnabled", &Limb::IsEnabled);
        t.Field("Weight", &Limb::Weight);
    }
};

class MyCustomIK : public Engine::Component {
    VANTAGE_COMPONENT("MyCustomIK")
public:
    std::vector<Limb> Limbs;

    void OnStart() override;
    void OnAfterFrame() override;

    template <class B> static void Describe(B& t) { t.Field("Limbs", &MyCustomIK::Limbs); }
};

} // namespace Game
