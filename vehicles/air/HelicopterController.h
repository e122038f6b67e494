/*
 * Combines the vehicle-controller life cycle with the stick and ground helpers of HoverFlight. The
 * tuning values are described fields; the flight state is private and built up over physics steps,
 * so the order inside OnPhysicsStep matters. Four routine handles track the waits for boarding,
 * camera, tip-over and release, and an empty handle means nothing is waiting. The body and the gun
 * controller read the state through the getters.
 */
#pragma once
// The helicopter's flight, attached while the player flies: the rotors spin up before the craft can lift,
// an accumulated vertical force with a hard ceiling, pitch and roll straight from the stick with a
// horizontal push, and a yaw towards where the camera looks. A craft abandoned in the air tips over a
// moment after the pilot jumped.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/time/Routine.h"
#include "vehicles/VehicleController.h"
#include "vehicles/air/HoverFlight.h"

namespace Engine {
class Transform;
}

namespace Game::Vehicle {

class DrivableHelicopter;

class HelicopterController : public VehicleController, public HoverFlight {
    VANTAGE_COMPONENT("HelicopterController")
public:
    // Times both boarding and the camera switch. The control panel has its own
    // GetInAnimationLength of the same 5 seconds, so change the two together.
    static constexpr float EnterInAnimationLength = 5.f;
    static constexpr float MaximumHelicopterY = 200.f;
    static constexpr float AimDistance = 100.f;

    // All bits are set, so by default the ground ray may hit any layer.
    std::uint32_t GroundLayerMask = 0xFFFFFFFFu;
    float TiltAngleSpeed = 1.f;
    float MaxTiltAngle = 30.f;
    // Added once per physics step at full stick, so 100 steps reach the default limit of 20.
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20.f;
    // Multiplies the fade rate when the stick opposes the current force; a released stick fades at
    // the plain rate.
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25.f;
    float TorqueForce = 200000.f;
    // Also read from the prefab by DrivableHelicopter::OnCreate, as the full value for drag and
    // sound pitch.
    float MaxBladesRotateSpeed = 20.f;
    // Must not exceed MaxBladesRotateSpeed: the rotor speed is clamped to that, and the craft
    // would never lift.
    float AvaibleToFlyBladesRotateSpeed = 10.f;
    float RigidbodyAngularDrag = 2.f;
    std::shared_ptr<Engine::AudioClip> OpenCabineSound;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Copter; }
    void Init(Game::Vehicle::DrivableVehicle* drivableVehicle) override;
    void OnPhysicsStep() override;
    using VehicleController::DeInit;
    void DeInit(Callback callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;
    void SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* drivableVehicle) override;

    // True from the end of boarding until leaving, drowning or StopVehicle; the guns stay idle
    // outside that span.
    bool InitializedGetter() const { return IsInitialized; }
    // The result of the last GroundCheck, which does not run during boarding; until the first one
    // it is false.
    bool IsGrounded() const { return isGrounded; }
    bool AvaibleToFly() const { return avaibleToFly; }
    float VerticalForce() const { return verticalForce; }
    float XTiltAngle() const { return xTiltAngle; }
    float ZTiltAngle() const { return zTiltAngle; }
    float XForce() const { return xForce; }
    float ZForce() const { return zForce; }
    // A tip-over of an abandoned craft is waiting.
    bool EvacuationPending() const { return static_cast<bool>(evacuationRoutine); }

    void OpenCabine(bool getIn);
    void Inputs();
    void BladesControl();
    void GroundCheck();
    void VerticalControl();
    void TiltControl();
    void HorizontralRotateControl();

    template <class B> static void Describe(B& t) {
        DescribeController(t);
        t.Field("GroundLayerMask", &HelicopterController::GroundLayerMask);
        t.Field("TiltAngleSpeed", &HelicopterController::TiltAngleSpeed);
        t.Field("MaxTiltAngle", &HelicopterController::MaxTiltAngle);
        t.Field("VerticalMovementVelocity", &HelicopterController::VerticalMovementVelocity);
        t.Field("MaxVerticalVelocity", &HelicopterController::MaxVerticalVelocity);
        t.Field("VerticalMovementBrakeForce", &HelicopterController::VerticalMovementBrakeForce);
        t.Field("SideMovementForce", &HelicopterController::SideMovementForce);
        t.Field("MaximumSideForce", &HelicopterController::MaximumSideForce);
        t.Field("TorqueForce", &HelicopterController::TorqueForce);
        t.Field("MaxBladesRotateSpeed", &HelicopterController::MaxBladesRotateSpeed);
        t.Field("AvaibleToFlyBladesRotateSpeed", &HelicopterController::AvaibleToFlyBladesRotateSpeed);
        t.Field("RigidbodyAngularDrag", &HelicopterController::RigidbodyAngularDrag);
        t.Field("OpenCabineSound", &HelicopterController::OpenCabineSound);
    }

private:
    Engine::Routine EnterIn(float seconds);
    // The vehicle is taken by value as a Ref, so the coroutine keeps its own handle across the
    // wait and can test it afterwards.
    Engine::Routine CameraAfterEntering(float seconds, Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    Engine::Routine Evacuation(float seconds, Engine::Ref<Engine::Rigidbody> body,
                               Engine::Ref<DrivableHelicopter> craft);
    Engine::Routine DeferredDeInit(float seconds);
    static void EvacuationTilt(Engine::Rigidbody& body);
    void StopPendingRoutines();
    Engine::Transform* CameraTransform() const;

    bool isGrounded = false;
    bool avaibleToFly = false;
    // Set by Init and emptied by DeInit, possibly before the get-out wait has ended.
    Engine::Ref<DrivableHelicopter> currentHelicopter;
    float verticalMovementInput = 0.f;
    float xAccelerationInput = 0.f;
    float zAccelerationInput = 0.f;
    // This and the tilts and forces below carry over from step to step; Init zeroes them for a new
    // ride.
    float verticalForce = 0.f;
    float xTiltAngle = 0.f;
    float zTiltAngle = 0.f;
    float zForce = 0.f;
    float xForce = 0.f;
    // Held while deInitRoutine waits, then passed to the base DeInit.
    Callback deInitAction;
    Engine::RoutineHandle enterRoutine;
    Engine::RoutineHandle cameraRoutine;
    Engine::RoutineHandle evacuationRoutine;
    Engine::RoutineHandle deInitRoutine;
};

} // namespace Game::Vehicle
