/*
 * Circles the camera around the target at a configured pitch and turning speed. Init aims the
 * camera and secures a configuration, and OnActivate takes the starting distance. PostUpdate then
 * updates rotX, rotY and targetDistance step by step, and UpdateDir turns them into the final
 * pose.
 */
#include "camera/modes/DeadCameraMode.h"

#include "camera/config/DeadConfig.h"
#include "camera/utils/CameraMath.h"
#include "camera/utils/Interpolation.h"
#include "engine/time/Clock.h"

namespace Game {

void DeadCameraMode::Init() {
    CameraMode::Init();
    // Needs the camera and cameraTarget that the base Init has just resolved.
    if (Engine::Camera* cam = RigCamera.get()) cam->transform().LookAt(cameraTarget);
    DeadConfig* cfg = GetComponent<DeadConfig>();
    // A mode authored without its configuration would read nothing.
    if (!cfg) cfg = gameObject().AddComponent<DeadConfig>();
    config = cfg;
}

void DeadCameraMode::OnActivate() {
    // The circling starts at the distance the camera had when it took over.
    if (const Engine::Camera* cam = RigCamera.get())
        targetDistance = Engine::Math::Distance(cameraTarget, cam->transform().position());
}

void DeadCameraMode::PostUpdate() {
    // Guards the steps below, several of which dereference config and RigCamera without a check.
    if (!config || !RigCamera) return;
    UpdateFOV();
    RotateCamera();
    if (config->GetBool("Collision")) UpdateCollision();
    UpdateDir();
}

void DeadCameraMode::UpdateFOV() {
    RigCamera->fieldOfView = config->GetFloat("FOV");
}

void DeadCameraMode::RotateCamera() {
    // The heading is read back from the camera each time, so the circling continues from wherever
    // the camera points. A RotationSpeed of 0.5 over a 0.02 second frame adds 0.01 to rotX.
    Math::ToSpherical(RigCamera->transform().forward(), rotX, rotY);
    angle = config->GetFloat("RotationSpeed") * Engine::Time::deltaTime();
    // The configured pitch replaces whatever the camera had.
    rotY = config->GetFloat("Angle") * kPitchToRad;
    rotX += angle;
}

Engine::Vector3 DeadCameraMode::GetOffsetPos() const {
    const Engine::Camera* cam = RigCamera.get();
    if (!cam || !config) return Engine::Vector3(0.f);
    // z and x follow the camera's own forward and right, so the offset turns with the circling; y
    // goes straight up.
    const Engine::Vector3 o = config->GetVector3("TargetOffset");
    return Math::VectorXZ(cam->transform().forward()) * o.z + Math::VectorXZ(cam->transform().right()) * o.x +
           Engine::Math::Up * o.y;
}

void DeadCameraMode::UpdateCollision() {
    CameraCollision* service = collision.get();
    if (!service) return;
    float lookAtFree = 0.f;
    float free = 0.f;
    service->ProcessCollision(cameraTarget, GetTargetHeadPos(), RigCamera->transform().forward(),
                              config->GetFloat("Distance"), lookAtFree, free);
    // Growing and shrinking have separate speeds: from a distance of 4, a free 5 uses the return
    // speed and a free 3 the clip speed.
    const float k = free >= targetDistance ? service->GetReturnSpeed() : service->GetClipSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, free, k);
}

void DeadCameraMode::UpdateDir() {
    Engine::Vector3 forward(0.f);
    Math::ToCartesian(rotX, rotY, forward);
    const Engine::SceneObject* target = Target.get();
    cameraTarget = (target ? target->transform().position() : cameraTarget) + GetOffsetPos();
    Engine::Transform& cam = RigCamera->transform();
    cam.SetPositionAndRotation(cameraTarget - forward * targetDistance, Engine::Math::LookRotation(forward));
}

} // namespace Game
