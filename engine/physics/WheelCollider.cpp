/*
 * Each physics step casts a ray down the suspension, turns the compression into a load on the
 * body, then limits drive, brake and sideways forces by that load. Simulate does this work and
 * leaves its results in grounded_, hit_, compression_ and the spin fields, which GetGroundHit and
 * GetWorldPose read without computing physics again. compression_ and the spin also carry over
 * into the next step, as damping and wheel rotation depend on them. OnEnable puts the wheel into
 * the physics world, while OnDisable and the destructor take it out.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The sign of the slip is ignored and stiffness is left to the caller. With 0.4/1 and 0.8/0.5 as
// the two points, slip 0.2 gives 0.5, slip 0.6 gives 0.75, and anything from 0.8 up gives 0.5.
float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    // With extremumSlip at 0 only a slip of 0 gets here, and it returns the peak instead of
    // dividing by zero.
    if (s <= extremumSlip) return extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
    if (s <= asymptoteSlip && asymptoteSlip > extremumSlip)
        return Math::Lerp(extremumValue, asymptoteValue, (s - extremumSlip) / (asymptoteSlip - extremumSlip));
    return asymptoteValue;
}

WheelCollider::~WheelCollider() {
    if (world_) world_->Remove(*this);
}

void WheelCollider::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void WheelCollider::OnDisable() {
    if (world_) world_->Remove(*this);
    // Stops GetGroundHit from reporting the last contact while the wheel is disabled.
    grounded_ = false;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    Transform* p = transform().parent();
    // The search starts at the parent, so a Rigidbody on the wheel's own object counts only when
    // the wheel has no parent.
    return p ? p->gameObject().GetComponentInParent<Rigidbody>() : GetComponent<Rigidbody>();
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    Vector3 up = t.up();
    // The wheel hangs below its mount by the unused travel: 0.3 of suspension with 0.1 compressed
    // puts it 0.2 down.
    position = t.TransformPoint(center) - up * (suspensionDistance - compression_);
    // Read right to left: spin about the wheel's own axle, then the object's rotation, then
    // steering about the world-space up axis.
    rotation = Math::AngleAxis(steerAngle, up) * t.rotation() * Math::AngleAxis(spinDegrees_, Math::Right);
}

void WheelCollider::Simulate(PhysicsWorld& world, float dt) {
    Rigidbody* rb = attachedRigidbody();
    if (!rb || rb->isKinematic || dt <= 0) {
        grounded_ = false;
        return;
    }
    const Transform& t = transform();
    Vector3 up = t.up();
    float r = radius * std::fabs(t.lossyScale().y);
    // Inertia of a solid disc, 2.5 for 20 kg and 0.5 m. The floor keeps the divisions below finite
    // for a massless or tiny wheel.
    float inertia = std::max(1e-3f, 0.5f * mass * r * r);
    Vector3 top = t.TransformPoint(center);
    float length = suspensionDistance + r;

    // Nearest ground below the suspension top that is not part of this vehicle.
    std::vector<RaycastHit>& hits = hits_;
    world.RaycastAll(top, -up, hits, length, layerMask, QueryTriggerInteraction::Ignore);
    const RaycastHit* ground = nullptr;
    // Taking the first foreign hit as the ground relies on RaycastAll returning hits nearest
    // first.
    for (const RaycastHit& h : hits)
        if (h.rigidbody != rb) {
            ground = &h;
            break;
        }
    // In the air no force reaches the body; torque, damping and brake only change the wheel's own
    // spin.
    if (!ground) {
        grounded_ = false;
        compression_ = 0;
        float torque = motorTorque - wheelDampingRate * angularVelocity_;
        angularVelocity_ += torque / inertia * dt;
        float brake = brakeTorque / inertia * dt;
        // The brake may stop the spin but not reverse it. With a brake step of 0.8, a speed of 1.0
        // drops to 0.2 and then to exactly 0.
        angularVelocity_ = std::fabs(angularVelocity_) <= brake
                               ? 0.f
                               : angularVelocity_ - std::copysign(brake, angularVelocity_);
        rpm_ = angularVelocity_ * 60.f / (2 * Math::PI);
        spinDegrees_ = Math::Repeat(spinDegrees_ + angularVelocity_ * dt * Math::Rad2Deg, 360.f);
        hit_ = {};
        return;
    }

    // Suspension: holds its share of the body at the target position, springs and damps around it.
    float compression = std::clamp(length - ground->distance, 0.f, suspensionDistance);
    // Needs the previous step's compression_, so it must come before the assignment below. It is
    // positive while the spring shortens.
    float compressionSpeed = (compression - compression_) / dt;
    compression_ = compression;
    // Counting walks the hierarchy, so the result is kept until the wheel finds itself on another
    // body.
    if (wheelCountBody_ != rb) {
        wheelCountBody_ = rb;
        wheelCount_ = std::max<size_t>(1, rb->gameObject().GetComponentsInChildren<WheelCollider>().size());
    }
    float sprungMass = rb->mass / static_cast<float>(wheelCount_);
    float gravity = Math::Magnitude(world.gravity());
    float target = std::clamp(suspensionSpring.targetPosition, 0.f, 1.f) * suspensionDistance;
    // At the target position and at rest the load equals the wheel's share of the weight. With a
    // 35000 spring, 0.02 m of extra compression adds 700 N.
    float load = sprungMass * gravity + suspensionSpring.spring * (compression - target) +
                 suspensionSpring.damper * compressionSpeed;
    // The suspension can push the body up but not pull it down, even when damping a fast
    // extension.
    load = std::max(0.f, load);
    Vector3 n = ground->normal;
    rb->AddForceAtPosition(up * load, ground->point);

    // Tyre: drive and brake along the rolling direction, grip against sliding sideways.
    Vector3 forward = Math::AngleAxis(steerAngle, up) * t.forward();
    Vector3 fwd = Math::Normalized(Math::ProjectOnPlane(forward, n));
    Vector3 side = Math::Normalized(Math::Cross(n, fwd));
    Vector3 v = rb->GetPointVelocity(ground->point);
    // Slip is measured against the ground's own motion, so a wheel standing on a moving body is
    // not dragged to a world-space stop.
    if (Rigidbody* other = ground->rigidbody) v -= other->GetPointVelocity(ground->point);
    float vF = Math::Dot(v, fwd);
    float vS = Math::Dot(v, side);

    float stop = std::fabs(vF) * sprungMass / dt; // force that halts rolling within this step
    float brake = std::min(brakeTorque / r, stop);
    float roll = wheelDampingRate * (vF / r) / r;
    float longForce = motorTorque / r - std::copysign(brake, vF) - roll;
    float longGrip = forwardFriction.extremumValue * forwardFriction.stiffness * load;
    // Reported slip comes from the demanded force, not from wheel speed: half the available grip
    // gives half of extremumSlip. It is taken before the clamp below, so it can show demand beyond
    // the grip.
    float forwardSlip =
        longGrip > 0 ? std::clamp(longForce / longGrip, -2.f, 2.f) * forwardFriction.extremumSlip : 0.f;
    longForce = std::clamp(longForce, -longGrip, longGrip);

    // The floor of 2 keeps the ratio from blowing up near standstill.
    float sidewaysSlip = vS / std::max(std::fabs(vF), 2.f);
    float latGrip = sidewaysFriction.Evaluate(sidewaysSlip) * sidewaysFriction.stiffness * load;
    // Aims to cancel the sideways speed of the wheel's mass share in one step, as far as grip
    // allows.
    float latForce = std::clamp(-vS * sprungMass / dt, -latGrip, latGrip);

    float peak = std::max(longGrip, sidewaysFriction.extremumValue * sidewaysFriction.stiffness * load);
    float total = std::sqrt(longForce * longForce + latForce * latForce);
    // Both forces share one grip limit and shrink together, keeping their direction. With a peak
    // of 3000 and 3000 on each axis, both become about 2121.
    if (total > peak && total > 0) {
        longForce *= peak / total;
        latForce *= peak / total;
    }
    rb->AddForceAtPosition(fwd * longForce + side * latForce, ground->point);

    grounded_ = true;
    // On the ground the spin follows the rolling speed, so motor torque acts through the tyre
    // force rather than through inertia.
    angularVelocity_ = vF / r;
    rpm_ = angularVelocity_ * 60.f / (2 * Math::PI);
    spinDegrees_ = Math::Repeat(spinDegrees_ + angularVelocity_ * dt * Math::Rad2Deg, 360.f);
    hit_.point = ground->point;
    hit_.normal = n;
    hit_.collider = ground->collider;
    hit_.force = load;
    hit_.forwardSlip = forwardSlip;
    hit_.sidewaysSlip = sidewaysSlip;
    hit_.forwardDir = fwd;
    hit_.sidewaysDir = side;
}

} // namespace Engine
