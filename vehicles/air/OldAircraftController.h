/*
 * Holds the figures a plane is tuned by next to the state of a single ride. Describe publishes the
 * public fields by name, while the private ones are filled by Init and the physics step and read
 * through the getters. IsInitialized, kept by the base, decides whether a step flies the plane at
 * all.
 */
#pragma once
// The plane's older flight, flown like a helicopter without rotors: the throttle sets a steady push along
// the nose, gravity is off while flown up to a ceiling, the stick turns the body by degrees each step, and
// the camera sits on the plane's camera point.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/time/Routine.h"
#include "vehicles/VehicleController.h"
#include "vehicles/air/AircraftThrottle.h"
#include "vehicles/air/HoverFlight.h"

namespace Game::Vehicle {

class AircraftSpecific;
class DrivableAircraft;

// HoverFlight brings constants and static functions but no data, so the second base adds no state
// to keep in step with VehicleController.
class OldAircraftController : public VehicleController, public HoverFlight {
    VANTAGE_COMPONENT("OldAircraftController")
public:
    static constexpr float EnterInAnimationLength = 0.f;
    // World height. The comparison is strict, so the push is already gone at exactly 400.
    static constexpr float MaximumAricraftY = 400.f;

    // With all bits set the ground ray takes every layer until the data narrows it.
    std::uint32_t GroundLayerMask = 0xFFFFFFFFu;
    // Used as an acceleration along the nose, not as a measured velocity. An active step
    // overwrites it with the throttle's value, so 50 lasts only until then.
    float Speed = 50.f;
    bool canFly = true;
    float TiltAngleSpeed = 1.f;
    float MaxTiltAngle = 100.f;
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20.f;
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25.f;
    float TorqueForce = 200000.f;
    float AvaibleToFlyBladesRotateSpeed = 0.f;
    float AngleRessurectSpeed = 10.f;
    // Put on the body a frame after Init; a plane left on the ground gets LeftAngularDrag, 0.05,
    // in its place.
    float RigidbodyAngularDrag = 2.f;
    // The throttle's top before the hero's driving-speed stat is added: the model's own.
    float ThrottleMaximum = 50.f;
    std::shared_ptr<Engine::AudioClip> OpenCabineSound;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Aircraft; }
    void Init(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    void Animate(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    void OnPhysicsStep() override;
    using VehicleController::DeInit;
    void DeInit(Callback callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;

    bool InitializedGetter() const { return IsInitialized; }
    bool IsGrounded() const { return isGrounded; }
    float MaxSpeed() const { return maxSpeed; }
    float SpeedValue() const { return speedValue; }
    float XTiltAngle() const { return xTiltAngle; }
    AircraftSpecific* Model() const { return aircraftSpecific.get(); }
    DrivableAircraft* CurrentAircraft() const { return currentAircraft.get(); }
    // Hands out the live object, not a copy: a change made through it carries into the next step,
    // and Init sets the value back to 0.
    AircraftThrottle& Throttle() { return throttle; }

    void Inputs();
    void GroundCheck();
    void TiltControl();
    void OpenCabine(bool /*getIn*/) {}
    void EvacuationTilt() {}

    // The base's fields go first, then this class's own. A new tunable is unknown to the builder
    // until it has a line here.
    template <class B> static void Describe(B& t) {
        DescribeController(t);
        t.Field("GroundLayerMask", &OldAircraftController::GroundLayerMask);
        t.Field("Speed", &OldAircraftController::Speed);
        t.Field("canFly", &OldAircraftController::canFly);
        t.Field("TiltAngleSpeed", &OldAircraftController::TiltAngleSpeed);
        t.Field("MaxTiltAngle", &OldAircraftController::MaxTiltAngle);
        t.Field("VerticalMovementVelocity", &OldAircraftController::VerticalMovementVelocity);
        t.Field("MaxVerticalVelocity", &OldAircraftController::MaxVerticalVelocity);
        t.Field("VerticalMovementBrakeForce", &OldAircraftController::VerticalMovementBrakeForce);
        t.Field("SideMovementForce", &OldAircraftController::SideMovementForce);
        t.Field("MaximumSideForce", &OldAircraftController::MaximumSideForce);
        t.Field("TorqueForce", &OldAircraftController::TorqueForce);
        t.Field("AvaibleToFlyBladesRotateSpeed", &OldAircraftController::AvaibleToFlyBladesRotateSpeed);
        t.Field("AngleRessurectSpeed", &OldAircraftController::AngleRessurectSpeed);
        t.Field("RigidbodyAngularDrag", &OldAircraftController::RigidbodyAngularDrag);
        t.Field("ThrottleMaximum", &OldAircraftController::ThrottleMaximum);
        t.Field("OpenCabineSound", &OldAircraftController::OpenCabineSound);
    }

private:
    Engine::Routine SettleIn();
    void AttachCamera(bool toPlane);

    bool isGrounded = false;
    Engine::Ref<DrivableAircraft> currentAircraft;
    float verticalMovementInput = 0.f;
    float xAccelerationInput = 0.f;
    float zAccelerationInput = 0.f;
    // Holds the roll left after levelling, in degrees, and is refreshed only in steps where the
    // pitch axis is zero.
    float xTiltAngle = 0.f;
    float zTiltAngle = 0.f;
    float zForce = 0.f;
    float xForce = 0.f;
    Callback deInitAction;
    float speedValue = 0.f;
    float maxSpeed = 0.f;
    Engine::Ref<AircraftSpecific> aircraftSpecific;
    AircraftThrottle throttle;
    // Set from Init until the next frame, so a start still pending can be stopped.
    Engine::RoutineHandle settleRoutine;
    // The camera's parent before the flight, needed only when the camera is the manager's own
    // object.
    Engine::Ref<Engine::SceneObject> cameraHome;
    // True from the first attach to the detach. It guards cameraHome against being overwritten and
    // turns a detach without an attach into a no-op for the parent.
    bool cameraAttached = false;
};

} // namespace Game::Vehicle
