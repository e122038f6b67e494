#pragma once
// Joints between this object's Rigidbody and a connected one (or the world when none). The anchor and
// axis are in this object's local space. A joint to a body keeps, as its rest, the pose of its object
// relative to that body's object when it is created: a ragdoll posed before it is switched on keeps its
// limits about the rest pose of its template. A joint to the world (or to a body named after creation)
// takes the pose the bodies have when the joint forms.
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace Engine {

class Rigidbody;
class PhysicsWorld;

struct JointLimits {
    float min = 0, max = 0; // degrees
    template <class B> static void Describe(B& t) {
        t.Field("min", &JointLimits::min);
        t.Field("max", &JointLimits::max);
    }
};

class Joint : public Component {
    VANTAGE_COMPONENT("Joint")
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0};
    Vector3 axis{1, 0, 0};
    float breakForce = Math::Infinity;
    bool enableCollision = false;
    template <class B> static void Describe(B& t) {
        t.Field("connectedBody", &Joint::connectedBody);
        t.Field("anchor", &Joint::anchor);
        t.Field("axis", &Joint::axis);
        t.Field("breakForce", &Joint::breakForce);
        t.Field("enableCollision", &Joint::enableCollision);
    }

    Joint();
    ~Joint() override;
    // Raised with the joint's applied impulse when it breaks; the joint is then removed.
    Event<float> broke;
    bool connected() const { return constraint_ != nullptr; }
    bool isBroken() const { return broken_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // frameA and frameB: the joint frame (anchor, rotation whose X axis is the joint axis) in each
    // body's centre-of-mass space.
    virtual std::unique_ptr<btTypedConstraint>
    Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB) = 0;
    btTypedConstraint* constraint() const { return constraint_.get(); }

private:
    friend class PhysicsWorld;
    // Makes the constraint once both bodies are simulated; true when it exists.
    bool Connect(PhysicsWorld& world);
    void Disconnect();
    // True when the joint broke during the last step.
    bool CheckBreak();
    bool Uses(const Rigidbody& rb) const;

    std::unique_ptr<btTypedConstraint> constraint_;
    // This object's pose in the connected body's object at creation.
    Ref<Rigidbody> restBody_;
    Vector3 restPosition_{0};
    Quaternion restRotation_{1, 0, 0, 0};
    PhysicsWorld* world_ = nullptr;
    Rigidbody* bodyA_ = nullptr;
    Rigidbody* bodyB_ = nullptr;
    bool broken_ = false;
};

class FixedJoint : public Joint {
    VANTAGE_COMPONENT("FixedJoint")
public:
    template <class B> static void Describe(B& t) { Joint::Describe(t); }

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                             const btTransform& frameB) override;
};

class HingeJoint : public Joint {
    VANTAGE_COMPONENT("HingeJoint")
public:
    bool useLimits = false;
    JointLimits limits;
    template <class B> static void Describe(B& t) {
        Joint::Describe(t);
        t.Field("useLimits", &HingeJoint::useLimits);
        t.Field("limits", &HingeJoint::limits);
    }
    // Current angle about the axis, degrees.
    float angle() const;

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                             const btTransform& frameB) override;
};

// A ball joint with a swing cone and a twist range about the axis, for ragdoll limbs. The twist range
// need not be even: a knee or an elbow twists about its hinge axis from straight to bent only.
class CharacterJoint : public Joint {
    VANTAGE_COMPONENT("CharacterJoint")
public:
    // Degrees about the axis, by the left-hand rule, from the rest pose.
    float lowTwistLimit = -20.f;
    float highTwistLimit = 20.f;
    // Degrees of swing about the joint frame's Y axis (swing1) and its Z axis (swing2).
    float swing1Limit = 30.f;
    float swing2Limit = 30.f;
    template <class B> static void Describe(B& t) {
        Joint::Describe(t);
        t.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit);
        t.Field("highTwistLimit", &CharacterJoint::highTwistLimit);
        t.Field("swing1Limit", &CharacterJoint::swing1Limit);
        t.Field("swing2Limit", &CharacterJoint::swing2Limit);
    }

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                             const btTransform& frameB) override;
};

} // namespace Engine
