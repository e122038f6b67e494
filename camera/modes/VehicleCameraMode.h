#pragma once
// The camera while the hero drives: it orbits the vehicle like the on-foot camera, turned by the right
// stick, but once the vehicle is fast it swings itself behind the direction of travel with a turn rate
// that grows each frame, and it backs off with speed up to twice its distance.
#include "camera/modes/TravelCameraMode.h"

namespace Game {

class VehicleCameraMode : public TravelCameraMode {
    VANTAGE_COMPONENT("VehicleCameraMode")
public:
    CameraModes::Type Type() const override { return CameraModes::Type::ThirdPersonVehicle; }
    void Init() override;
    void FixedStepUpdate() override;

    void UpdateDir() override;
    void UpdateTargetVelocity();

    template <class B> static void Describe(B& t) {
        CameraMode::Describe(t);
        t.Field("LerpFromLastPos", &VehicleCameraMode::LerpFromLastPos);
        t.Field("dbgRing", &VehicleCameraMode::dbgRing);
    }

protected:
    Game::Config* AttachConfig() override;
    float AngleLeft(const Engine::Vector3& cur, const Engine::Vector3& goal,
                    const Engine::Quaternion& q) const override;
    bool TurnStalled(float angleLeft, float step, const Engine::Quaternion& r) const override;
};

} // namespace Game
