#include "engine/physics/Joints.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Engine {

using namespace BulletMath;

Joint::Joint() = default;

Joint::~Joint() {
    if (world_) world_->Remove(*this);
}

void Joint::OnCreate() {
    restBody_ = connectedBody;
    if (const Rigidbody* b = connectedBody.get()) {
        const Transform& other = b->transform();
        const Quaternion inv = glm::inverse(other.rotation());
        restPosition_ = inv * (transform().position() - other.position());
        restRotation_ = inv * transform().rotation();
    }
}

void Joint::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (world_) world_->Remove(*this);
}

bool Joint::Uses(const Rigidbody& rb) const {
    return bodyA_ == &rb || bodyB_ == &rb || connectedBody.get() == &rb || GetComponent<Rigidbody>() == &rb;
}

bool Joint::Connect(PhysicsWorld& world) {
    Rigidbody* a = GetComponent<Rigidbody>();
    if (!a || a->world_ != &world || !a->inWorld_) return false;
    Rigidbody* b = connectedBody.get();
    if (b && (b->world_ != &world || !b->inWorld_)) return false;
    if (b == a) return false;
    Vector3 at = transform().TransformPoint(anchor);
    Vector3 dir = Math::Normalized(transform().TransformDirection(axis));
    if (dir == Vector3(0)) dir = transform().right();
    btTransform frame = Pose(at, Math::FromToRotation(Math::Right, dir));
    btRigidBody& bodyB = b ? *b->body_ : btTypedConstraint::getFixedBody();
    btTransform frameA = a->body_->getCenterOfMassTransform().inverse() * frame;
    btTransform frameOnB = frame;
    if (b && restBody_.get() == b) {
        // Where the frame lies on B when this object sits at its rest pose on B, however both lie now.
        const Transform& self = transform();
        const Transform& other = b->transform();
        const btTransform selfNow = Pose(self.position(), self.rotation());
        const btTransform restOnOther = Pose(restPosition_, restRotation_);
        frameOnB = Pose(other.position(), other.rotation()) * restOnOther * selfNow.inverse() * frame;
    }
    btTransform frameB = bodyB.getCenterOfMassTransform().inverse() * frameOnB;
    constraint_ = Build(*a->body_, bodyB, frameA, frameB);
    if (std::isfinite(breakForce))
        constraint_->setBreakingImpulseThreshold(breakForce * Time::fixedDeltaTime());
    world.bullet().addConstraint(constraint_.get(), !enableCollision);
    a->body_->activate(true);
    if (b) b->body_->activate(true);
    bodyA_ = a;
    bodyB_ = b;
    return true;
}

void Joint::Disconnect() {
    if (constraint_ && world_) world_->bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    bodyA_ = bodyB_ = nullptr;
}

bool Joint::CheckBreak() {
    if (!constraint_ || constraint_->isEnabled()) return false;
    // Bullet only tracks the impulse with feedback on; the threshold is what it passed.
    float force =
        std::max(std::fabs(constraint_->getAppliedImpulse()), constraint_->getBreakingImpulseThreshold()) /
        Time::fixedDeltaTime();
    Disconnect();
    broken_ = true;
    Log::Info("joint on '" + gameObject().name() + "' broke", "Physics");
    broke.Raise(force);
    scene().Destroy(this);
    return true;
}

std::unique_ptr<btTypedConstraint> FixedJoint::Build(btRigidBody& a, btRigidBody& b,
                                                     const btTransform& frameA, const btTransform& frameB) {
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

std::unique_ptr<btTypedConstraint> HingeJoint::Build(btRigidBody& a, btRigidBody& b,
                                                     const btTransform& frameA, const btTransform& frameB) {
    // Bullet hinges turn about the frame's Z axis; ours is X.
    btTransform zToX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA * zToX, frameB * zToX);
    // Firm limits: Bullet's default lets a swinging limb sink several degrees past them.
    if (useLimits) hinge->setLimit(limits.min * Math::Deg2Rad, limits.max * Math::Deg2Rad, 1.f, 0.8f, 0.f);
    return hinge;
}

float HingeJoint::angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(constraint());
    return hinge ? hinge->getHingeAngle() * Math::Rad2Deg : 0.f;
}

std::unique_ptr<btTypedConstraint>
CharacterJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB) {
    // Bullet's twist range is even about the frames' zero: an uneven one turns the zero to its middle.
    const float low = std::min(lowTwistLimit, highTwistLimit);
    const float high = std::max(lowTwistLimit, highTwistLimit);
    const float middle = 0.5f * (low + high) * Math::Deg2Rad;
    // Turning this side's frame keeps the swing cone, which lies in the connected side's frame, in place.
    const btTransform turned = frameA * btTransform(btQuaternion(btVector3(1, 0, 0), -middle));
    // Bullet's first swing span is about the frame's Z axis, the second about its Y axis.
    auto cone = std::make_unique<btConeTwistConstraint>(a, b, turned, frameB);
    cone->setLimit(swing2Limit * Math::Deg2Rad, swing1Limit * Math::Deg2Rad,
                   0.5f * (high - low) * Math::Deg2Rad);
    return cone;
}

} // namespace Engine
