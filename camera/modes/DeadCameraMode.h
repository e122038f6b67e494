#pragma once
// The camera over a dead hero, or one lying as a ragdoll that will not get up: it circles the body
// slowly at a fixed pitch, at a distance obstacles may shorten.
#include "camera/modes/CameraMode.h"

namespace Game {

class DeadCameraMode : public CameraMode {
    VANTAGE_COMPONENT("DeadCameraMode")
public:
    // Configured pitches are degrees, down positive; rotY is radians, up positive.
    static constexpr float kPitchToRad = -0.017453292f;

    float rotX = 0.f;
    float rotY = 0.f;
    float angle = 0.f;

    CameraModes::Type Type() const override { return CameraModes::Type::Dead; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

    void RotateCamera();
    void UpdateFOV();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateCollision();
    void UpdateDir();

    template <class B> static void Describe(B& t) { CameraMode::Describe(t); }
};

} // namespace Game
