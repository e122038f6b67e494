#pragma once
// What the driving and flying cameras have alike beyond the orbit: they back off with speed, and once the
// target is fast, after the player has let the stick rest, they turn themselves behind the direction of
// travel at a rate that grows each frame.
#include "camera/modes/OrbitCameraMode.h"

namespace Game {

class TravelCameraMode : public OrbitCameraMode {
public:
    // The turn stays engaged until the speed falls to this share of its threshold.
    static constexpr float kDisengageShare = 0.1f;
    static constexpr float kMsToKmh = 3.6f;
    static constexpr const char* kHorizontalAxis = "Horizontal_R";
    static constexpr const char* kVerticalAxis = "Vertical_R";

    Engine::Vector3 targetVelocity{0.f};
    float rollbackDistance = 0.f;
    PositionFilter velocityFilter{kFilterSamples, kFilterWeight};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0.f;

    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

    // The right stick as the controls layer reads it.
    void RotateCamera();
    void RotateCamera(const Engine::Vector2& input);
    virtual void UpdateDir() = 0;
    void UpdateAutoReset();
    // "Distance" plus what the speed adds.
    float WantedDistance() const override;

protected:
    // The view direction of this frame: the activation's look, the automatic turn and the speed's back-off.
    Engine::Vector3 TurnForFrame();
    // Degrees still to turn from cur to goal, q being that rotation.
    virtual float AngleLeft(const Engine::Vector3& cur, const Engine::Vector3& goal,
                            const Engine::Quaternion& q) const = 0;
    // Whether this frame's turn r (step degrees of angleLeft) came to nothing, so the rate starts over.
    virtual bool TurnStalled(float angleLeft, float step, const Engine::Quaternion& r) const = 0;
};

} // namespace Game
