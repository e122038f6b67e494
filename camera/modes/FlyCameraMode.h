#pragma once
// The camera of the gliding hero and of the rope flight: it orbits the followed point like the driving
// camera, backs off with speed and, once the flight is fast, turns itself behind the direction of travel,
// pitched as the flight goes.
#include "camera/input/InputFilter.h"
#include "camera/modes/CameraMode.h"

namespace Game {

class FlyCameraMode : public CameraMode {
    VANTAGE_COMPONENT("FlyCameraMode")
public:
    // Configured pitches are degrees, down positive; rotY is radians, up positive.
    static constexpr float kRadToPitch = -57.29578f;
    static constexpr float kPitchToRad = -0.017453292f;
    static constexpr float kActivateTimeout = 1.f;
    static constexpr float kResetPressTimeout = 0.1f;
    static constexpr float kResetInputGrace = 0.1f;
    static constexpr float kKmh = 3.6f;
    static constexpr float kReleaseShare = 0.1f; // the turn holds down to this share of its speed
    static constexpr int kFilterSamples = 10;
    static constexpr float kFilterWeight = 1.f;
    static constexpr float kRingRadius = 3.f;
    static constexpr float kRingThickness = 0.1f;
    static constexpr int kRingSegments = 50;
    static constexpr float kRingHeight = 2.f;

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

    CameraModes::Type Type() const override { return CameraModes::Type::Fly; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    void RotateCamera();
    void UpdateDistance();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset();
    void UpdateCollision();
    // The pitch of the averaged velocity, radians up positive; 0 while hovering.
    float VelocityPitch() const;

    template <class B> static void Describe(B& t) {
        CameraMode::Describe(t);
        t.Field("LerpFromLastPos", &FlyCameraMode::LerpFromLastPos);
        t.Field("dbgRing", &FlyCameraMode::dbgRing);
    }

private:
    bool Pressed(InputType type) const;
    void DeadZoneStep(const Engine::Vector2& deadZone, Engine::Vector3& goal, bool& hold);
};

} // namespace Game
