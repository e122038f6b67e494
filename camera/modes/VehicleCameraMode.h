#pragma once
// The camera while the hero drives: it orbits the vehicle like the on-foot camera, turned by the right
// stick, but once the vehicle is fast it swings itself behind the direction of travel with a turn rate
// that grows each frame, and it backs off with speed up to twice its distance.
#include "camera/input/InputFilter.h"
#include "camera/modes/CameraMode.h"

namespace Game {

class VehicleCameraMode : public CameraMode {
    VANTAGE_COMPONENT("VehicleCameraMode")
public:
    // Configured pitches are degrees, down positive; rotY is radians, up positive.
    static constexpr float kRadToPitch = -57.29578f;
    static constexpr float kPitchToRad = -0.017453292f;
    static constexpr float kActivateTimeout = 1.f;
    static constexpr float kResetPressTimeout = 0.1f;
    static constexpr float kResetInputGrace = 0.1f;
    // The turn stays engaged until the speed falls to this share of its threshold.
    static constexpr float kDisengageShare = 0.1f;
    static constexpr float kMsToKmh = 3.6f;
    static constexpr int kFilterSamples = 10;
    static constexpr float kFilterWeight = 1.f;
    static constexpr float kRingRadius = 3.f;
    static constexpr float kRingThickness = 0.1f;
    static constexpr int kRingSegments = 50;
    static constexpr const char* kHorizontalAxis = "Horizontal_R";
    static constexpr const char* kVerticalAxis = "Vertical_R";

    bool LerpFromLastPos = true;
    bool dbgRing = false;
    bool rotationInput = false;
    float rotationInputTimeout = 0.f;
    float rotX = 0.f, rotY = 0.f;
    Engine::Vector3 targetVelocity{0.f};
    float collisionDistance = 0.f;
    float collisionZoomVelocity = 0.f;
    float rollbackDistance = 0.f;
    float currCollisionTargetDist = 0.f;
    float collisionTargetDist = 0.f;
    float collisionTargetVelocity = 0.f;
    Engine::Vector3 targetPos{0.f};
    Engine::Vector3 lastTargetPos{0.f};
    Engine::Vector3 springVelocity{0.f};
    Engine::Ref<Engine::SceneObject> debugRing;
    float activateTimeout = 0.f;
    float resetTimeout = 0.f;
    PositionFilter targetFilter{kFilterSamples, kFilterWeight};
    PositionFilter velocityFilter{kFilterSamples, kFilterWeight};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0.f;

    CameraModes::Type Type() const override { return CameraModes::Type::ThirdPersonVehicle; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    // The right stick as the controls layer reads it.
    void RotateCamera();
    void RotateCamera(const Engine::Vector2& input);
    void UpdateDistance();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset();
    void UpdateCollision();
    void UpdateTargetVelocity();
    // The distance the camera wants now: "Distance" plus what the speed adds.
    float WantedDistance() const;

    template <class B> static void Describe(B& t) {
        CameraMode::Describe(t);
        t.Field("LerpFromLastPos", &VehicleCameraMode::LerpFromLastPos);
        t.Field("dbgRing", &VehicleCameraMode::dbgRing);
    }

private:
    bool Pressed(InputType type) const;
    void DeadZoneStep(const Engine::Vector2& deadZone);
};

} // namespace Game
