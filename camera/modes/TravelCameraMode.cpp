/*
 * Turns the orbit behind a moving target and lengthens it with speed. PostUpdate takes the stick
 * first, then the distance, and last calls the derived UpdateDir, where TurnForFrame yields the
 * view direction. The stick and the automatic turn share rotX and rotY, in radians. targetVelocity
 * steers the turn and velocityFilter sets the back-off; both are only reset here, so the derived
 * mode has to feed them.
 */
#include "camera/modes/TravelCameraMode.h"

#include <algorithm>
#include <cmath>

#include "camera/utils/CameraMath.h"
#include "engine/time/Clock.h"
#include "ui/controls/Controls.h"

namespace Game {

void TravelCameraMode::Init() {
    OrbitCameraMode::Init();
    targetVelocity = Engine::Vector3(0.f);
    velocityFilter = PositionFilter(kFilterSamples, kFilterWeight);
    velocityFilter.Reset(Engine::Vector3(0.f));
}

void TravelCameraMode::OnActivate() {
    OrbitCameraMode::OnActivate();
    targetVelocity = Engine::Vector3(0.f);
}

void TravelCameraMode::PostUpdate() {
    if (disableInput || !config || !RigCamera) return;
    if (Pressed(InputType::Reset)) activateTimeout = kResetPressTimeout;
    UpdateFOV();
    RotateCamera();
    UpdateDistance();
    UpdateDir();
}

void TravelCameraMode::RotateCamera() {
    RotateCamera(Engine::Vector2(Controls::GetAxis(kHorizontalAxis), Controls::GetAxis(kVerticalAxis)));
}

void TravelCameraMode::RotateCamera(const Engine::Vector2& input) {
    // Stick movement drops the rate to its minimum, so the next automatic turn starts slowly.
    if (OrbitByStick(input)) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
}

float TravelCameraMode::WantedDistance() const {
    const Game::Config* cfg = config.get();
    return cfg ? cfg->GetFloat("Distance") + rollbackDistance : 0.f;
}

Engine::Vector3 TravelCameraMode::TurnForFrame() {
    FaceTargetWhileActivating();
    UpdateAutoReset();
    Engine::Vector3 dir;
    Math::ToCartesian(rotX, rotY, dir);
    // Clamp01 caps the back-off at one extra "Distance": with Distance 5, SpeedRollback 0.02 and
    // speed 25 the share is 0.5, so WantedDistance gives 7.5.
    rollbackDistance = config->GetFloat("Distance") *
                       Engine::Math::Clamp01(config->GetFloat("SpeedRollback") *
                                             Engine::Math::Magnitude(velocityFilter.GetValue()));
    return dir;
}

void TravelCameraMode::UpdateAutoReset() {
    if (!config->GetBool("AutoReset")) return;
    const float dt = Engine::Time::deltaTime();
    resetTimeout -= dt;
    // Recent stick input refills the countdown, so it only runs down once the stick has rested for
    // the grace time.
    if (rotationInputTimeout < kResetInputGrace) resetTimeout = config->GetFloat("AutoResetTimeout");
    if (resetTimeout > 0.f) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0.f;
    // Until the turn engages, the goal keeps the current yaw and only the pitch moves to
    // RestPitch().
    float gx = rotX;
    const float s = Engine::Math::Magnitude(targetVelocity) * kMsToKmh;
    const float threshold = config->GetFloat("WhenRotateSpeed");
    const float minSpeed = config->GetFloat("AutoTurnMinSpeed");
    // Two limits keep the turn from flickering around the threshold: with 30 km/h it engages above
    // 30 and holds until the speed is down to 3.
    const bool engaged = s > threshold || (autoCameraVelocityTurn && s > kDisengageShare * threshold);
    if (engaged) {
        gx = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = minSpeed;
        if (autoCameraVelocityTurn && s < kDisengageShare * threshold) autoCameraVelocityTurn = false;
    }
    Engine::Vector3 goal, cur;
    Math::ToCartesian(gx, RestPitch(), goal);
    Math::ToCartesian(rotX, rotY, cur);
    const Engine::Quaternion q = Engine::Math::FromToRotation(cur, goal);
    const float a = AngleLeft(cur, goal, q);
    // The rate grows while the angle left is large and never falls below where it is.
    const float upper = std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"),
                                 config->GetFloat("AutoTurnMaxSpeed"));
    // With rate 10, acceleration 1.1 and a high maximum, 60 degrees left gives 11, 10.5 left gives
    // 10.5, and 5 left keeps 10.
    autoRotSpeed = a < autoRotSpeed ? autoRotSpeed : (a > upper ? upper : a);
    const float step = autoRotSpeed * dt;
    const Engine::Quaternion r = Engine::Math::RotateTowards(Engine::Math::Identity(), q, step);
    if (TurnStalled(a, step, r)) autoRotSpeed = minSpeed;
    Math::ToSpherical(r * cur, rotX, rotY);
}

} // namespace Game
