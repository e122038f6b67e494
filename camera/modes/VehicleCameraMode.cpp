/*
 * Follows a vehicle in two stages. The physics step moves the followed point and measures the
 * velocity; after the frame, UpdateDir aims the rig's camera and places it behind cameraTarget.
 * lastTargetPos links the steps: it is the point the spring starts from and the one the velocity
 * is measured against.
 */
#include "camera/modes/VehicleCameraMode.h"

#include <algorithm>

#include "camera/config/CarConfig.h"
#include "camera/utils/CameraDebugDrawing.h"
#include "camera/utils/SmoothDamp.h"
#include "engine/time/Clock.h"

namespace Game {

void VehicleCameraMode::Init() {
    TravelCameraMode::Init();
    if (CameraDebugDrawing* drawing = CameraDebugDrawing::Instance()) drawing->Enabled = true;
}

// A mode authored without its configuration would read nothing.
Game::Config* VehicleCameraMode::AttachConfig() { return OwnConfig<CarConfig>(); }

// --- physics step --------------------------------------------------------------------------------------------

void VehicleCameraMode::FixedStepUpdate() {
    const Game::Config* cfg = config.get();
    if (!cfg) return;
    targetFilter.AddSample(TargetPosition(targetFilter.GetValue()));
    UpdateCollision();
    UpdateTargetDummy();
    // This has to come before lastTargetPos is overwritten below, since the velocity is taken from
    // the gap between that point and the raw target.
    UpdateTargetVelocity();
    const Engine::Vector2 dz = cfg->GetVector2("DeadZone");
    if (HasDeadZone(dz)) {
        // The ring lies at the vehicle's own height.
        EaseTowardsTarget(*cfg, dz, 0.f, false);
        return;
    }
    // The followed point chases the raw target, not the averaged one.
    const Engine::Vector3 p = Smooth::Damp(lastTargetPos, TargetPosition(lastTargetPos), springVelocity,
                                           cfg->GetFloat("Spring"), Engine::Time::deltaTime());
    targetPos = p;
    lastTargetPos = p;
}

void VehicleCameraMode::UpdateTargetVelocity() {
    const float dt = Engine::Time::deltaTime();
    // A zero time step would divide by zero, so the previous velocity stays in force.
    if (dt <= 0.f) return;
    // A gap of 0.5 over a step of 0.02 gives 25, which UpdateAutoReset compares as 90 km/h.
    const Engine::Vector3 v = (TargetPosition(lastTargetPos) - lastTargetPos) / dt;
    targetVelocity = v;
    velocityFilter.AddSample(v);
}

// --- after the frame -----------------------------------------------------------------------------------------

void VehicleCameraMode::UpdateDir() {
    Engine::Transform& t = RigCamera->transform();
    t.SetForward(TurnForFrame());
    // The forward direction must be set first, because the position is found by stepping back
    // along it.
    t.SetPosition(cameraTarget - t.forward() * targetDistance);
}

float VehicleCameraMode::AngleLeft(const Engine::Vector3& cur, const Engine::Vector3& goal,
                                   const Engine::Quaternion&) const {
    return Engine::Math::Angle(cur, goal);
}

bool VehicleCameraMode::TurnStalled(float angleLeft, float step, const Engine::Quaternion&) const {
    // Either a finished turn or a zero step counts as stalled, which sends the rate back to
    // "AutoTurnMinSpeed".
    return std::min(angleLeft, step) < Engine::Math::Epsilon;
}

} // namespace Game
