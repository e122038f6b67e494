#pragma once
// A simulated body. Its colliders are those on its object and on child objects up to the next
// Rigidbody below it.
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

class btRigidBody;
class btCompoundShape;

namespace Engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Bit flags for Rigidbody::constraints.
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
    VANTAGE_COMPONENT("Rigidbody")
public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None; // poses are written every step
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    int constraints = kFreezeNone;
    Vector3 centerOfMass{0}; // local, relative to the object's origin

    template <class B> static void Describe(B& t) {
        t.Field("mass", &Rigidbody::mass);
        t.Field("drag", &Rigidbody::drag);
        t.Field("angularDrag", &Rigidbody::angularDrag);
        t.Field("useGravity", &Rigidbody::useGravity);
        t.Field("isKinematic", &Rigidbody::isKinematic);
        t.Field("interpolation", &Rigidbody::interpolation);
        t.Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
        t.Field("constraints", &Rigidbody::constraints);
        t.Field("centerOfMass", &Rigidbody::centerOfMass);
    }

    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const; // radians per second, world space
    void SetAngularVelocity(const Vector3& w);
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);
    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Kinematic bodies get there during the next physics step, pushing dynamic bodies on the way;
    // dynamic bodies are placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

    btRigidBody* bulletBody() const { return body_.get(); }

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;
    void Impart(const Vector3& linear, const Vector3& angular, const Vector3* at, ForceMode mode);

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    PhysicsWorld* world_ = nullptr;
    std::vector<Collider*> colliders_; // compound children, in child-index order
    bool shapeDirty_ = true;
    bool inWorld_ = false;
    // Values seen at the last sync, to notice authored changes.
    float syncedMass_ = -1;
    bool syncedKinematic_ = false;
    bool syncedGravity_ = true;
    int syncedConstraints_ = -1;
    int syncedLayer_ = -1;
    CollisionDetectionMode syncedCcd_ = CollisionDetectionMode::Discrete;
    Vector3 syncedCom_{0};
    Matrix4 syncedPose_{0.f};
    Vector3 pendingVelocity_{0}, pendingAngular_{0};
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_{0};
    Quaternion moveRotation_{1, 0, 0, 0};
    int depth_ = 0;
    // Motion before the current step, for the relative velocity of its contacts.
    Vector3 stepVelocity_{0}, stepAngular_{0};
};

} // namespace Engine
