/*
 * Gives game code one interface to a body whether or not its Bullet counterpart exists yet. While
 * body_ is null, velocities are held in pending fields and poses come from the transform;
 * afterwards reads and writes go to Bullet. The force methods all funnel into Impart, which turns
 * each ForceMode into the matching Bullet call. MovePosition and MoveRotation only record a target
 * for the physics step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Engine {

using namespace BulletMath;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

Vector3 Rigidbody::velocity() const {
    return body_ ? FromBt(body_->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!body_) {
        pendingVelocity_ = v;
        return;
    }
    body_->setLinearVelocity(ToBt(v));
    // Setting zero does not wake a sleeping body, so code that zeroes the velocity every frame
    // lets it rest.
    if (v != Vector3(0)) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : pendingAngular_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!body_) {
        pendingAngular_ = w;
        return;
    }
    body_->setAngularVelocity(ToBt(w));
    if (w != Vector3(0)) body_->activate(true);
}

Vector3 Rigidbody::position() const {
    if (!body_) return transform().position();
    const btTransform& t = body_->getWorldTransform();
    // Bullet's origin is the centre of mass, so the scaled offset is taken off in body space. With
    // centerOfMass (0,1,0), scale 2, no rotation and Bullet's origin at (0,5,0), the result is
    // (0,3,0).
    return FromBt(t * ToBt(-centerOfMass * transform().lossyScale()));
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform().rotation();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform().TransformPoint(centerOfMass);
}

void Rigidbody::Impart(const Vector3& linear, const Vector3& angular, const Vector3* at, ForceMode mode) {
    if (isKinematic) return;
    if (!body_) {
        // Not simulated yet: only instant changes can be kept.
        float k = mode == ForceMode::VelocityChange        ? 1.f
                  : mode == ForceMode::Impulse && mass > 0 ? 1.f / mass
                                                           : 0.f;
        pendingVelocity_ += linear * k;
        pendingAngular_ += angular * k;
        return;
    }
    btRigidBody& b = *body_;
    if (syncedKinematic_) {
        // Released from kinematic since the last step: the simulation still holds it fixed, so an instant
        // change goes to its velocity, which it keeps when it joins the simulation.
        float k = mode == ForceMode::VelocityChange        ? 1.f
                  : mode == ForceMode::Impulse && mass > 0 ? 1.f / mass
                                                           : 0.f;
        b.setLinearVelocity(b.getLinearVelocity() + ToBt(linear * k));
        b.setAngularVelocity(b.getAngularVelocity() + ToBt(angular * k));
        return;
    }
    // Bullet does not integrate a sleeping body, so it is woken before anything is applied.
    b.activate(true);
    btVector3 f = ToBt(linear), t = ToBt(angular);
    // Bullet takes the point of application as a world-space offset from the centre of mass, not
    // as a position.
    btVector3 rel = at ? ToBt(*at) - b.getCenterOfMassPosition() : btVector3(0, 0, 0);
    // Multiplying by the mass cancels the inverse mass Bullet applies, which makes the result
    // independent of mass. A body with zero inverse mass gets 0 here rather than a division by
    // zero.
    float m = b.getInvMass() > 0 ? 1.f / b.getInvMass() : 0.f;
    float dt = Time::fixedDeltaTime();
    switch (mode) {
    case ForceMode::Force:
        if (at)
            b.applyForce(f, rel);
        else
            b.applyCentralForce(f);
        b.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        if (at)
            b.applyForce(f * m, rel);
        else
            b.applyCentralForce(f * m);
        // Angular acceleration is integrated by hand over one fixed step, bypassing the inertia
        // tensor: 3 rad/s² with a step of 0.02 s adds 0.06 rad/s. The angular factor keeps locked
        // axes still.
        b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor() * dt);
        break;
    case ForceMode::Impulse:
        if (at)
            b.applyImpulse(f, rel);
        else
            b.applyCentralImpulse(f);
        b.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        // The impulse calls apply the linear factor themselves; setLinearVelocity does not, so the
        // other branch multiplies by it.
        if (at)
            b.applyImpulse(f * m, rel);
        else
            b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor());
        b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
        break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Impart(force, Vector3(0), nullptr, mode);
}
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    Impart(rotation() * force, Vector3(0), nullptr, mode);
}
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    Impart(Vector3(0), torque, nullptr, mode);
}
void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    Impart(Vector3(0), rotation() * torque, nullptr, mode);
}
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    Impart(force, Vector3(0), &position, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vector3 com = worldCenterOfMass();
    Vector3 origin = position - Vector3(0, upwardsModifier, 0);
    Vector3 d = com - origin;
    float dist = Math::Magnitude(d);
    // Range is tested from the real position, while direction and falloff use the lowered origin.
    // With position at zero, centre of mass (4,0,0), modifier 3, radius 10 and force 100, dist is
    // 5, falloff 0.5 and the push (40,30,0). A radius of zero or less means no limit and no
    // falloff.
    if (radius > 0 && Math::Distance(com, position) > radius) return;
    // The lowered origin can lie beyond the radius even when the range test passed; the clamp
    // stops the push from turning into a pull.
    float falloff = radius > 0 ? std::max(0.f, 1.f - dist / radius) : 1.f;
    Vector3 dir = dist > 1e-5f ? d / dist : Vector3(0, 1, 0);
    AddForce(dir * (force * falloff), mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!body_) return pendingVelocity_;
    return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

void Rigidbody::MovePosition(const Vector3& p) {
    hasMovePosition_ = true;
    movePosition_ = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    hasMoveRotation_ = true;
    // Normalized because a pose needs a unit quaternion.
    moveRotation_ = glm::normalize(q);
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

void Rigidbody::Sleep() {
    if (!body_ || isKinematic) return;
    // Velocities are cleared first so the body does not resume its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

} // namespace Engine
