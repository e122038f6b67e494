/*
 * Drives the on-foot orbit camera in three phases that share the followed point, the angles and
 * the collision state. FixedStepUpdate samples the target, refreshes the collision and eases the
 * followed point; PostUpdate combines that state with the player's input and places the camera.
 */
#include "camera/modes/ThirdPersonCameraModeBIG.h"

#include "camera/config/ThirdPersonConfigBIG.h"
#include "camera/utils/CameraDebugDrawing.h"

namespace Game {

void ThirdPersonCameraModeBIG::Init() {
    OrbitCameraMode::Init();
    targetVelocity = 0.f;
    if (CameraDebugDrawing* drawing = CameraDebugDrawing::Instance()) drawing->Enabled = true;
}

// A mode authored without its configuration would read nothing.
Game::Config* ThirdPersonCameraModeBIG::AttachConfig() {
    return OwnConfig<ThirdPersonConfigBIG>();
}

void ThirdPersonCameraModeBIG::OnActivate() {
    OrbitCameraMode::OnActivate();
    targetVelocity = 0.f;
}

void ThirdPersonCameraModeBIG::GameUpdate() {
    CameraMode::GameUpdate();
    // With neither spring nor dead zone there is nothing to ease, so the point takes the filtered
    // position directly.
    if (const Game::Config* cfg = config.get())
        if (cfg->GetFloat("Spring") <= 0.f && !HasDeadZone(cfg->GetVector2("DeadZone")))
            targetPos = targetFilter.GetValue();
    UpdateTargetDummy();
}

void ThirdPersonCameraModeBIG::FixedStepUpdate() {
    const Game::Config* cfg = config.get();
    if (!cfg) return;
    // Without a target the filter is fed its own value, which holds the point in place.
    targetFilter.AddSample(TargetPosition(targetFilter.GetValue()));
    UpdateCollision();
    EaseTowardsTarget(*cfg, cfg->GetVector2("DeadZone"), kRingHeight, true);
}

void ThirdPersonCameraModeBIG::PostUpdate() {
    if (disableInput || !InputManager || !config || !RigCamera) return;
    if (Pressed(InputType::Reset)) activateTimeout = kResetPressTimeout;
    UpdateFOV();
    if (const Engine::Vector2* rotate = Slot<Engine::Vector2>(InputType::Rotate)) RotateCamera(*rotate);
    // Goes before UpdateYRotation, which needs the new targetVelocity, and before UpdateDir, which
    // overwrites lastTargetPos.
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    // Comes last because UpdateDir sets the view direction afresh and would discard the drag.
    UpdateAutoAim();
}

} // namespace Game
