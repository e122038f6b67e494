#include "camera/modes/FlyCameraMode.h"

#include <cmath>

#include "camera/config/FlyConfig.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// Degrees, exact for small turns too: the usual angle reads a turn of a frame at 60 frames a second as
// none, which would hold the automatic turn at its slowest rate.
float TurnAngle(const Engine::Quaternion& q) {
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    return 2.f * std::atan2(s, std::fabs(q.w)) * Engine::Math::Rad2Deg;
}

} // namespace

Game::Config* FlyCameraMode::AttachConfig() {
    FlyConfig* cfg = OwnConfig<FlyConfig>();
    // Built again from its defaults and its file on every activation: a configuration mode chosen before
    // does not carry over into a new flight.
    cfg->LoadDefault();
    return cfg;
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (const Game::Config* cfg = config.get())
        if (cfg->GetFloat("Spring") <= 0.f && !HasDeadZone(cfg->GetVector2("DeadZone")))
            targetPos = TargetPosition(targetPos);
    UpdateTargetDummy();
    const float dt = Engine::Time::deltaTime();
    if (dt <= 0.f) return;
    targetVelocity = (targetPos - lastTargetPos) / dt;
    velocityFilter.AddSample(targetVelocity);
}

void FlyCameraMode::FixedStepUpdate() {
    const Game::Config* cfg = config.get();
    if (!cfg) return;
    targetFilter.AddSample(TargetPosition(targetFilter.GetValue()));
    UpdateCollision();
    EaseTowardsTarget(*cfg, cfg->GetVector2("DeadZone"), kRingHeight, false);
}

float FlyCameraMode::VelocityPitch() const {
    const Engine::Vector3 v = velocityFilter.GetValue();
    return Engine::Math::EulerAngles(Engine::Math::LookRotation(v)).x * kPitchToRad;
}

void FlyCameraMode::UpdateDir() {
    const Engine::Vector3 dir = TurnForFrame();
    Engine::Transform& t = RigCamera->transform();
    t.SetForward(dir);
    t.SetPosition(cameraTarget - dir * targetDistance);
    // The velocity of the next frame is measured from here.
    lastTargetPos = targetPos;
}

float FlyCameraMode::AngleLeft(const Engine::Vector3&, const Engine::Vector3&,
                               const Engine::Quaternion& q) const {
    return TurnAngle(q);
}

bool FlyCameraMode::TurnStalled(float, float, const Engine::Quaternion& r) const {
    return TurnAngle(r) < Engine::Math::Epsilon;
}

} // namespace Game
