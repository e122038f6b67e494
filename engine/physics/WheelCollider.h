#pragma once
// A raycast wheel on a child of a Rigidbody: a spring-damper suspension along the body's down axis and
// tyre friction from slip curves, applied to the body every physics step.
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/QueryTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

class Collider;
class Rigidbody;
class PhysicsWorld;

struct JointSpring {
    float spring = 35000.f;
    float damper = 4500.f;
    float targetPosition = 0.5f; // 0 = fully extended, 1 = fully compressed
    template <class B> static void Describe(B& t) {
        t.Field("spring", &JointSpring::spring);
        t.Field("damper", &JointSpring::damper);
        t.Field("targetPosition", &JointSpring::targetPosition);
    }
};

// Grip as a fraction of the load for a given slip: rises to the extremum, then falls to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.f;
    float Evaluate(float slip) const;
    template <class B> static void Describe(B& t) {
        t.Field("extremumSlip", &WheelFrictionCurve::extremumSlip);
        t.Field("extremumValue", &WheelFrictionCurve::extremumValue);
        t.Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
        t.Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
        t.Field("stiffness", &WheelFrictionCurve::stiffness);
    }
};

struct WheelHit {
    Vector3 point{0};
    Vector3 normal{0};
    Collider* collider = nullptr;
    float force = 0; // suspension force, newtons
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Vector3 forwardDir{0};
    Vector3 sidewaysDir{0};
};

class WheelCollider : public Component {
    VANTAGE_COMPONENT("WheelCollider")
public:
    Vector3 center{0};
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1.f, 0.8f, 0.5f, 1.f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.5f, 0.75f, 1.f};
    float mass = 20.f;
    float wheelDampingRate = 0.25f;
    uint32_t layerMask = 0xFFFFFFFFu; // what the wheel stands on

    // Inputs, newton-metres and degrees.
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    template <class B> static void Describe(B& t) {
        t.Field("center", &WheelCollider::center);
        t.Field("radius", &WheelCollider::radius);
        t.Field("suspensionDistance", &WheelCollider::suspensionDistance);
        t.Field("suspensionSpring", &WheelCollider::suspensionSpring);
        t.Field("forwardFriction", &WheelCollider::forwardFriction);
        t.Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
        t.Field("mass", &WheelCollider::mass);
        t.Field("wheelDampingRate", &WheelCollider::wheelDampingRate);
        t.Field("motorTorque", &WheelCollider::motorTorque);
        t.Field("brakeTorque", &WheelCollider::brakeTorque);
        t.Field("steerAngle", &WheelCollider::steerAngle);
    }

    ~WheelCollider() override;
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Wheel centre and rotation (steer and spin) in world space.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Simulate(PhysicsWorld& world, float dt);

    PhysicsWorld* world_ = nullptr;
    WheelHit hit_;
    bool grounded_ = false;
    float compression_ = 0;     // metres
    float angularVelocity_ = 0; // radians per second
    float rpm_ = 0;
    float spinDegrees_ = 0;
    const Rigidbody* wheelCountBody_ = nullptr; // wheels sharing the body, counted once
    size_t wheelCount_ = 1;
    std::vector<RaycastHit> hits_;
};

} // namespace Engine
