/*
 * Runs one wheel in either of two modes, picked on each call by whether its collider exists and is
 * enabled. Torque and steering are stored here in both modes and also passed to a live collider,
 * so SwitchWheelType can hand them over when the collider comes on. OnFrame then either copies the
 * collider's pose to the model or turns the model from the stored values. OnCreate has to run
 * first, because radius growth and reset both measure from the radius it records.
 */
#include "vehicles/SimpleWheelController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game::Vehicle {

SimpleWheelController::SimpleWheelController() : slowUpdate([this] { GrowRadius(); }, RadiusGrowthPeriod) {}

void SimpleWheelController::OnCreate() {
    // References that are already set win; the search only fills empty ones, taking the first
    // child as the model.
    if (!Wheel) Wheel = GetComponent<Engine::WheelCollider>();
    if (!WheelModel && transform().childCount() > 0) WheelModel = &transform().GetChild(0)->gameObject();
    if (Engine::WheelCollider* w = Wheel.get()) {
        startWheelRadius = w->radius;
        // A starting radius of 0.4 gives an upper limit of 0.6.
        maxWheelRadius = MaxRadiusFactor * startWheelRadius;
    }
}

bool SimpleWheelController::IsReal() const {
    const Engine::WheelCollider* w = Wheel.get();
    return w && w->enabled();
}

float SimpleWheelController::SteerAngle() const {
    return IsReal() ? Wheel->steerAngle : steer;
}

void SimpleWheelController::SetSteerAngle(float value) {
    if (IsReal()) Wheel->steerAngle = value;
    steer = value;
}

float SimpleWheelController::MotorTorque() const {
    return IsReal() ? Wheel->motorTorque : motorTorque;
}

void SimpleWheelController::SetMotorTorque(float value) {
    if (IsReal()) Wheel->motorTorque = value;
    motorTorque = value;
}

float SimpleWheelController::BrakeTorque() const {
    // A simulated wheel reports no braking, even while its disabled collider still holds a torque.
    return IsReal() ? Wheel->brakeTorque : 0.f;
}

// A disabled collider keeps it, so the brake holds again once the wheel is real.
void SimpleWheelController::SetBrakeTorque(float value) {
    if (Engine::WheelCollider* w = Wheel.get()) w->brakeTorque = value;
}

float SimpleWheelController::SuspensionDistance() const {
    const Engine::WheelCollider* w = Wheel.get();
    return w ? w->suspensionDistance : NoColliderSuspension;
}

void SimpleWheelController::SetSuspensionDistance(float value) {
    if (IsReal()) Wheel->suspensionDistance = value;
}

bool SimpleWheelController::IsGrounded() const {
    // A simulated wheel has no contact to test, so it counts as standing on the ground.
    return IsReal() ? Wheel->isGrounded() : true;
}

void SimpleWheelController::GetWorldPose(Engine::Vector3& position, Engine::Quaternion& rotation) const {
    if (IsReal()) {
        Wheel->GetWorldPose(position, rotation);
        return;
    }
    const Engine::Transform& model = WheelModel ? WheelModel->transform() : transform();
    position = model.position();
    rotation = model.rotation();
}

bool SimpleWheelController::GetGroundHit(Engine::WheelHit& hit) const {
    const Engine::WheelCollider* w = Wheel.get();
    return w && w->GetGroundHit(hit);
}

void SimpleWheelController::SwitchWheelType(bool useWheelCollider) {
    Engine::WheelCollider* w = Wheel.get();
    // Asking for the mode already in use must change nothing, or the stored values would be
    // written again and the node's turn reset.
    if (!w || w->enabled() == useWheelCollider) return;
    w->SetEnabled(useWheelCollider);
    if (useWheelCollider) {
        // Torque and steering set while the collider was off reached only the stored copies, so
        // they are passed on here.
        w->motorTorque = motorTorque;
        w->steerAngle = steer;
        // The collider steers itself; the turn the simulated wheel gave its own node would count twice.
        if (IsSteeringWheel) {
            Engine::Vector3 e = transform().localEulerAngles();
            e.y = 0.f;
            transform().SetLocalEulerAngles(e);
        }
    }
}

void SimpleWheelController::ResetWheelCollider() {
    if (Engine::WheelCollider* w = Wheel.get()) w->radius = startWheelRadius;
}

void SimpleWheelController::DeInit() {
    motorTorque = 0.f;
    steer = 0.f;
    if (Engine::WheelCollider* w = Wheel.get()) {
        // Written even to a disabled collider, so no old drive or turn waits in it for the next
        // switch. The brake is left as it was.
        w->motorTorque = 0.f;
        w->steerAngle = 0.f;
    }
}

void SimpleWheelController::OnFrame() {
    Engine::SceneObject* model = WheelModel.get();
    if (!model) return;
    Engine::Transform& m = model->transform();
    if (IsReal()) {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Wheel->GetWorldPose(position, rotation);
        if (IsBikeWheel && WheelPoint) {
            const Engine::Vector3 frame = WheelPoint->transform().position();
            // Only the height comes from the suspension; the point fixes the rest. A point at (2,
            // 1, 5) and a collider at (2.1, 0.4, 5.2) give (2, 0.4, 5).
            position = Engine::Vector3(frame.x, position.y, frame.z);
        }
        m.SetPositionAndRotation(position, rotation);
        return;
    }
    // The stored torque itself is the angle added each frame, so zero leaves the model still and a
    // negative value turns it the other way.
    m.SetLocalRotation(m.localRotation() * Engine::Math::AngleAxis(motorTorque, Engine::Math::Right));
    if (IsSteeringWheel) {
        Engine::Vector3 e = transform().localEulerAngles();
        e.y = steer;
        transform().SetLocalEulerAngles(e);
    }
}

void SimpleWheelController::OnPhysicsStep() {
    slowUpdate.ProceedOnFixedUpdate();
}

void SimpleWheelController::GrowRadius() {
    if (!IsReal() || !PlayerInThisVehicle) return;
    Engine::WheelCollider& w = *Wheel;
    const float d = Engine::Time::fixedDeltaTime();
    if (w.isGrounded()) {
        // Shrinks twice as fast as it grows, and the clamps stop it exactly at the limits. With a
        // step of 0.02 and a maximum of 0.6, a radius of 0.59 in the air becomes 0.6, not 0.61.
        if (w.radius > startWheelRadius) w.radius = std::max(startWheelRadius, w.radius - 2.f * d);
    } else if (w.radius < maxWheelRadius) {
        w.radius = std::min(maxWheelRadius, w.radius + d);
    }
}

} // namespace Game::Vehicle
