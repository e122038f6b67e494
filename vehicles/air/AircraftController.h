/*
 * Holds the state of one ride, which passes through Init, a frame of settling, physics steps,
 * DeInit and a delayed hand-over to the base class. IsInitialized marks the flying part, and the
 * two routine handles mark the waits on either side of it. The references to the plane, its model
 * data and its camera point are set by Init and let go when the ride ends, the model data last
 * because the get-out delay is read from it.
 */
#pragma once
// The plane's flight, attached while the player flies: a smoothed throttle pushes it along its nose, lift
// grows with its horizontal speed, the stick pushes harder the faster it goes, the nose turns into the
// direction of motion, and the controller moves the game camera itself towards the plane's camera point.
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/Routine.h"
#include "vehicles/VehicleController.h"
#include "vehicles/air/AircraftThrottle.h"

namespace Engine {
class Transform;
}

namespace Game::Vehicle {

class AircraftSpecific;
class DrivableAircraft;

class AircraftController : public VehicleController {
    VANTAGE_COMPONENT("AircraftController")
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr float GroundCheckRayDistance = 1.f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EnterInAnimationLength = 0.f;
    // One thousand metres over 3600 seconds: 90 km/h is 25 m/s.
    static constexpr float KmhToMs = 0.2777778f;
    static constexpr float MaxLift = 9.8f;
    // Share of the remaining gap closed per physics step: from 10 units away the camera moves 1,
    // then 0.9. The follow speed therefore depends on the step rate.
    static constexpr float CameraFollowShare = 0.1f;
    // Added to the thrust, so a settled plane with its throttle closed still reports 0.05 and
    // keeps its engine sound running.
    static constexpr float IdlePower = 0.05f;

    std::uint32_t GroundLayerMask = 0xFFFFFFFFu;
    float RigidbodyAngularDrag = 2.f;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Aircraft; }
    void Init(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    void Animate(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    void OnPhysicsStep() override;
    using VehicleController::DeInit;
    void DeInit(Callback callbackAfterDeInit) override;
    void Drowning() override;

    float Thrust() const { return thrust; }
    float MaxSpeed() const { return maxSpeed; }
    float AccelerationValue() const { return acceleration; }
    float XAccelerationInput() const { return xAccelerationInput; }
    float ZAccelerationInput() const { return zAccelerationInput; }
    Engine::Vector3 ThrustVector() const { return thrustVector; }
    float DefaultDrag() const { return defaultDrag; }
    AircraftSpecific* Model() const { return aircraftSpecific.get(); }
    DrivableAircraft* CurrentAircraft() const { return currentAircraft.get(); }
    // True from an Init that found a camera point until DeInit, the span in which CameraControl
    // moves the camera.
    bool HoldsCamera() const { return static_cast<bool>(currentCameraTarget); }
    AircraftThrottle& Throttle() { return throttle; }
    // The lift for a horizontal speed, in m/s².
    static float LiftFor(float horizontalSpeed);

    void CameraControl();
    // OnPhysicsStep calls these in the order they are declared. Calling EngineForceControl before
    // TiltControl would apply the push of the previous step.
    void Inputs();
    void TiltControl();
    void EngineForceControl();
    void LiftingForceControl();

    template <class B> static void Describe(B& t) {
        DescribeController(t);
        t.Field("GroundLayerMask", &AircraftController::GroundLayerMask);
        t.Field("RigidbodyAngularDrag", &AircraftController::RigidbodyAngularDrag);
    }

private:
    Engine::Routine SettleIn();
    Engine::Routine DeferredDeInit(float seconds);
    void StopPendingRoutines();
    Engine::Transform* CameraTransform() const;

    Engine::Ref<DrivableAircraft> currentAircraft;
    float xAccelerationInput = 0.f;
    float zAccelerationInput = 0.f;
    float xTiltAngle = 0.f;
    float zTiltAngle = 0.f;
    float xForce = 0.f;
    Callback deInitAction;
    // In the body's own axes: x sideways, y up. TiltControl scales it by speed and
    // EngineForceControl applies it.
    Engine::Vector3 thrustVector{0.f, 0.f, 1.f};
    float maxSpeed = 0.f;
    float acceleration = 0.f;
    // The smoothed throttle, which trails the slider's value.
    float thrust = 0.f;
    float defaultDrag = 0.1f;
    Engine::Ref<Engine::SceneObject> currentCameraTarget;
    Engine::Ref<AircraftSpecific> aircraftSpecific;
    Engine::Ref<Engine::WheelCollider> steerWheel;
    AircraftThrottle throttle;
    Engine::RoutineHandle settleRoutine;
    Engine::RoutineHandle deInitRoutine;
};

} // namespace Game::Vehicle
