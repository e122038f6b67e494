// The view direction of the on-foot camera: the player's turning, the follow, the pitch drift, the
// swing-back and the auto-aim drag.
#include <cmath>

#include "camera/modes/ThirdPersonCameraModeBIG.h"
#include "camera/utils/CameraMath.h"
#include "character/interaction/TargetManager.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// Callers pass the present yaw as the fallback, so without a target the swing-back leaves the yaw
// alone.
float TargetYaw(const Engine::SceneObject* target, float fallback) {
    if (!target) return fallback;
    const Engine::Vector3 f = target->transform().forward();
    return std::atan2(f.x, f.z);
}

} // namespace

// The flag outlives the stick movement: it arms the swing-back until UpdateAutoReset finds the
// view close to its goal.
void ThirdPersonCameraModeBIG::RotateCamera(const Engine::Vector2& input) {
    if (OrbitByStick(input)) hasRotated = true;
}

void ThirdPersonCameraModeBIG::UpdateFollow() {
    const float dt = Engine::Time::deltaTime();
    // Movement since the last placed pose, because UpdateDir stores lastTargetPos; height is
    // dropped so that climbing or falling adds no speed.
    Engine::Vector3 h = targetPos - lastTargetPos;
    h.y = 0.f;
    // A teleport counts as an ordinary fast step.
    const float s = Engine::Math::Clamp(Engine::Math::Magnitude(h), 0.f, kMaxFollowStep);
    // A step of 0.1 in 0.02 s gives a speed of 5; a frame without elapsed time gives 0 instead of
    // a division by zero.
    targetVelocity = dt > Engine::Math::Epsilon ? s / dt : 0.f;
    if (const Engine::Vector2* move = Slot<Engine::Vector2>(InputType::Move)) {
        const Engine::Vector2 m = Engine::Math::Normalized(*move);
        // Right after the player turns the view the follow is off, and comes back over a second.
        rotX += Engine::Math::Clamp01(rotationInputTimeout) *
                (targetVelocity * (config->GetFloat("FollowCoef") * (std::sin(std::atan2(m.x, m.y)) * dt)) *
                 kFollowScale);
    }
}

void ThirdPersonCameraModeBIG::UpdateYRotation() {
    if (rotationInput || targetVelocity <= kDriftMinSpeed) return;
    const float dt = Engine::Time::deltaTime();
    // Speed 5, AutoYRotation 1 and dt 0.02 cover a tenth of the remaining pitch per frame, less
    // during the first second after the stick was used.
    const float t =
        Engine::Math::Clamp01(Engine::Math::Clamp01(rotationInputTimeout) *
                              Engine::Math::Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * dt));
    // Blends in the configured unit, degrees with down positive, and then converts back, so both
    // ends agree in unit and sign.
    rotY = Engine::Math::Lerp(rotY * kRadToPitch, config->GetFloat("DefaultYRotation"), t) * kPitchToRad;
}

void ThirdPersonCameraModeBIG::UpdateDir() {
    FaceTargetWhileActivating();
    Engine::Vector3 dir;
    Math::ToCartesian(rotX, rotY, dir);
    // Bends dir only; rotX and rotY take up the change when OrbitByStick next reads the camera's
    // forward.
    UpdateAutoReset(dir);
    Engine::Transform& t = RigCamera->transform();
    t.SetForward(dir);
    t.SetPosition(cameraTarget - t.forward() * targetDistance);
    // Stored after UpdateFollow has measured its step; any earlier and the step would come out as
    // zero.
    lastTargetPos = targetPos;
}

void ThirdPersonCameraModeBIG::UpdateAutoReset(Engine::Vector3& dir) {
    if (!AutoReset) return;
    const float dt = Engine::Time::deltaTime();
    resetTimeout -= dt;
    // Stick use within the last 0.1 s refills the timer, so with a timeout of 1 the swing starts
    // about 1.1 s after release.
    if (rotationInputTimeout < kResetInputGrace) resetTimeout = AutoResetTimeout;
    if (resetTimeout >= 0.f || !hasRotated) return;
    const float gx = TargetYaw(Target.get(), rotX);
    const float gy = config->GetFloat("DefaultYRotation") * kPitchToRad;
    // Both angles must be within 0.1 rad. This frame still takes its turn; the next one stops at
    // the flag.
    if (std::fabs(gx - rotX) < kResetDoneAngle && std::fabs(gy - rotY) < kResetDoneAngle) hasRotated = false;
    Engine::Vector3 g;
    Math::ToCartesian(gx, gy, g);
    const Engine::Quaternion q = Engine::Math::FromToRotation(dir, g);
    // Turns by a share of the remaining arc: dt 0.02 at speed 1 gives 0.2, so the swing starts
    // fast and slows near the goal.
    dir = Engine::Math::Slerp(Engine::Math::Identity(), q, dt * AutoResetSpeed * kResetSlerpScale) * dir;
}

void ThirdPersonCameraModeBIG::UpdateAutoAim() {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets || !targets->UseAutoAim) return;
    const HitEntity* t = targets->AutoAimTarget.get();
    const Engine::Vector3 o = targets->TargetLocalOffset();
    // An inactive target leaves the timer and the performed flag as they are.
    if (t && !t->gameObject().activeInHierarchy()) return;
    const bool aiming = Pressed(InputType::Aim);
    // After a completed drag the view is left alone until aim is released or the target is gone,
    // which arms the next one.
    if (currentAutoAimPerformed) {
        if (aiming && t) return;
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0.f;
        return;
    }
    if (!aiming || !t) return;
    const float dt = Engine::Time::deltaTime();
    Engine::Transform& cam = RigCamera->transform();
    const Engine::Vector3 toTarget = (t->transform().position() + o) - cam.position();
    // Turns the camera where it stands; its position stays as UpdateDir left it.
    cam.SetForward(Engine::Math::Lerp(cam.forward(), toTarget, AutoAimSensitivity * dt));
    currentAutoAimDuration += dt;
    if (currentAutoAimDuration >= AutoAimDuration) currentAutoAimPerformed = true;
}

} // namespace Game
