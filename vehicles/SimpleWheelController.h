#pragma once
// One wheel of a car, motorcycle or bicycle, beside its engine wheel collider, with the visible wheel as a
// child. Every driver sets torques and steering through it. In the real mode the collider carries the body
// on its suspension; in the simulated mode (far from the camera) the collider is off, the body rests on its
// own collider, and the wheel only remembers its torque and steering to spin and steer its model.
#include "core/timing/SlowUpdateProc.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Game::Vehicle {

class SimpleWheelController : public Engine::Component {
    VANTAGE_COMPONENT("SimpleWheelController")
public:
    static constexpr float RadiusGrowthPeriod = 0.1f;
    static constexpr float MaxRadiusFactor = 1.5f;
    static constexpr float NoColliderSuspension = 0.1f;

    Engine::Ref<Engine::WheelCollider> Wheel;
    Engine::Ref<Engine::SceneObject> WheelModel;
    Engine::Ref<Engine::SceneObject> WheelPoint;
    bool IsBikeWheel = false;
    bool IsSteeringWheel = false;
    bool PlayerInThisVehicle = false;

    SimpleWheelController();

    bool IsReal() const;
    bool IsSimulateWheel() const { return !IsReal(); }
    float SteerAngle() const;
    void SetSteerAngle(float value);
    float MotorTorque() const;
    void SetMotorTorque(float value);
    float BrakeTorque() const;
    void SetBrakeTorque(float value);
    float SuspensionDistance() const;
    void SetSuspensionDistance(float value);
    bool IsGrounded() const;

    void GetWorldPose(Engine::Vector3& position, Engine::Quaternion& rotation) const;
    bool GetGroundHit(Engine::WheelHit& hit) const;
    void SwitchWheelType(bool useWheelCollider);
    void ResetWheelCollider();
    void DeInit();

    float StartWheelRadius() const { return startWheelRadius; }
    float MaxWheelRadius() const { return maxWheelRadius; }

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("Wheel", &SimpleWheelController::Wheel);
        t.Field("WheelModel", &SimpleWheelController::WheelModel);
        t.Field("WheelPoint", &SimpleWheelController::WheelPoint);
        t.Field("IsBikeWheel", &SimpleWheelController::IsBikeWheel);
        t.Field("IsSteeringWheel", &SimpleWheelController::IsSteeringWheel);
    }

private:
    void GrowRadius();

    float maxWheelRadius = 0.f;
    float startWheelRadius = 0.f;
    SlowUpdateProc slowUpdate;
    float motorTorque = 0.f;
    float steer = 0.f;
};

} // namespace Game::Vehicle
