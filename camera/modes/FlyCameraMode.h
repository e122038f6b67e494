#pragma once
// The camera of the gliding hero and of the rope flight: it orbits the followed point like the driving
// camera, backs off with speed and, once the flight is fast, turns itself behind the direction of travel,
// pitched as the flight goes.
#include "camera/modes/TravelCameraMode.h"

namespace Game {

class FlyCameraMode : public TravelCameraMode {
    VANTAGE_COMPONENT("FlyCameraMode")
public:
    static constexpr float kRingHeight = 2.f;

    CameraModes::Type Type() const override { return CameraModes::Type::Fly; }
    void GameUpdate() override;
    void FixedStepUpdate() override;

    void UpdateDir() override;
    // The pitch of the averaged velocity, radians up positive; 0 while hovering.
    float VelocityPitch() const;

    template <class B> static void Describe(B& t) {
        CameraMode::Describe(t);
        t.Field("LerpFromLastPos", &FlyCameraMode::LerpFromLastPos);
        t.Field("dbgRing", &FlyCameraMode::dbgRing);
    }

protected:
    Game::Config* AttachConfig() override;
    // The flight's own pitch: the camera turns back to where the flight heads.
    float RestPitch() const override { return VelocityPitch(); }
    float AngleLeft(const Engine::Vector3& cur, const Engine::Vector3& goal,
                    const Engine::Quaternion& q) const override;
    bool TurnStalled(float angleLeft, float step, const Engine::Quaternion& r) const override;
};

} // namespace Game
