#include "camera/modes/ThirdPersonCameraModeBIG.h"

#include <cmath>

#include "camera/config/ThirdPersonConfigBIG.h"
#include "camera/utils/CameraDebugDrawing.h"
#include "camera/utils/CameraMath.h"
#include "camera/utils/Interpolation.h"
#include "camera/utils/RingPrimitive.h"
#include "camera/utils/SmoothDamp.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

Engine::Vector3 PositionOf(const Engine::Ref<Engine::SceneObject>& obj, const Engine::Vector3& fallback) {
    const Engine::SceneObject* o = obj.get();
    return o ? o->transform().position() : fallback;
}

} // namespace

void ThirdPersonCameraModeBIG::Init() {
    CameraMode::Init();
    const Engine::Vector3 targetNow = PositionOf(Target, targetPos);
    if (LerpFromLastPos) targetPos = targetNow;
    if (Engine::Camera* cam = RigCamera.get()) cam->transform().LookAt(cameraTarget);
    ThirdPersonConfigBIG* cfg = GetComponent<ThirdPersonConfigBIG>();
    // A mode authored without its configuration would read nothing.
    if (!cfg) cfg = gameObject().AddComponent<ThirdPersonConfigBIG>();
    config = cfg;
    lastTargetPos = targetNow;
    targetVelocity = 0.f;
    // Made once: every activation runs Init again.
    if (dbgRing && !debugRing)
        debugRing = RingPrimitive::Create(kRingRadius, kRingRadius, kRingThickness, kRingSegments,
                                          Engine::Color::Red());
    if (Engine::SceneObject* ring = debugRing.get()) ring->SetActive(dbgRing);
    targetFilter = PositionFilter(kFilterSamples, kFilterWeight);
    targetFilter.Reset(targetNow);
    if (CameraDebugDrawing* drawing = CameraDebugDrawing::Instance()) drawing->Enabled = true;
    resetTimeout = 0.f;
}

void ThirdPersonCameraModeBIG::OnActivate() {
    if (Game::Config* cfg = config.get()) cfg->SetCameraMode(DefaultConfiguration);
    activateTimeout = kActivateTimeout;
    targetVelocity = 0.f;
}

void ThirdPersonCameraModeBIG::Reset() {
    activateTimeout = kActivateTimeout;
}

void ThirdPersonCameraModeBIG::GameUpdate() {
    CameraMode::GameUpdate();
    if (const Game::Config* cfg = config.get()) {
        const Engine::Vector2 dz = cfg->GetVector2("DeadZone");
        if (cfg->GetFloat("Spring") <= 0.f && dz.x * dz.x + dz.y * dz.y <= Engine::Math::Epsilon)
            targetPos = targetFilter.GetValue();
    }
    UpdateTargetDummy();
}

void ThirdPersonCameraModeBIG::FixedStepUpdate() {
    const Game::Config* cfg = config.get();
    if (!cfg) return;
    targetFilter.AddSample(PositionOf(Target, targetFilter.GetValue()));
    UpdateCollision();

    const Engine::Vector2 dz = cfg->GetVector2("DeadZone");
    Engine::Vector3 goal = targetFilter.GetValue();
    if (dz.x * dz.x + dz.y * dz.y > Engine::Math::Epsilon) {
        if (dbgRing) UpdateDeadZoneRing(dz);
        const Engine::Vector3 d = targetFilter.GetValue() - targetPos;
        const float m = Engine::Math::Magnitude(d);
        if (m <= 0.f || (m <= dz.x && m <= dz.y)) return;
        const Engine::Vector3 n = d / m;
        const Engine::Camera* cam = RigCamera.get();
        const Engine::Vector3 l = cam ? cam->transform().InverseTransformDirection(n) : n;
        const float a = std::atan2(l.x, l.z);
        // The ellipse's radius in n's direction as seen from the camera.
        const float r = Engine::Math::Magnitude(Engine::Vector3(std::sin(a) * dz.x, 0.f, std::cos(a) * dz.y));
        if (m <= r) return;
        goal = targetPos + n * (m - r);
    }
    targetPos =
        Smooth::Damp(targetPos, goal, springVelocity, cfg->GetFloat("Spring"), Engine::Time::deltaTime());
}

void ThirdPersonCameraModeBIG::UpdateDeadZoneRing(const Engine::Vector2& deadZone) {
    Engine::SceneObject* ring = debugRing.get();
    if (!ring) return;
    RingPrimitive::Generate(ring, deadZone.x, deadZone.y, kRingThickness, kRingSegments);
    ring->transform().SetPosition(targetPos + Engine::Math::Up * kRingHeight);
    const Engine::Camera* cam = RigCamera.get();
    Engine::Vector3 f = cam ? Math::VectorXZ(cam->transform().forward()) : Engine::Vector3(0.f);
    if (Engine::Math::SqrMagnitude(f) <= 0.f) f = Engine::Math::Forward;
    ring->transform().SetRotation(Engine::Math::LookRotation(f));
    ring->SetActive(true);
}

void ThirdPersonCameraModeBIG::PostUpdate() {
    if (disableInput || !InputManager || !config || !RigCamera) return;
    if (Pressed(InputType::Reset)) activateTimeout = kResetPressTimeout;
    UpdateFOV();
    if (const Engine::Vector2* rotate = Slot<Engine::Vector2>(InputType::Rotate)) RotateCamera(*rotate);
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

void ThirdPersonCameraModeBIG::UpdateFOV() {
    if (Engine::Camera* cam = RigCamera.get()) cam->fieldOfView = config->GetFloat("FOV");
}

Engine::Vector3 ThirdPersonCameraModeBIG::GetOffsetPos() const {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return Engine::Vector3(0.f);
    const Engine::Vector3 o =
        cfg->IsVector3("TargetOffset") ? cfg->GetVector3("TargetOffset") : Engine::Vector3(0.f);
    const Engine::Vector3 f = Math::VectorXZ(cam->transform().forward());
    const Engine::Vector3 r = Math::VectorXZ(cam->transform().right());
    return f * o.z + r * o.x + Engine::Math::Up * o.y;
}

void ThirdPersonCameraModeBIG::UpdateDistance() {
    cameraTarget =
        Engine::Math::Lerp(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1.f - currCollisionTargetDist);
}

void ThirdPersonCameraModeBIG::UpdateCollision() {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return;
    const Engine::Vector3 p = targetPos + GetOffsetPos();
    const float wanted = cfg->GetFloat("Distance");
    const Engine::Vector3 head = GetTargetHeadPos();
    CameraCollision* service = collision.get();
    if (!service) {
        // Nothing to collide with: the camera keeps its wanted distance and a free line of sight.
        collisionTargetDist = currCollisionTargetDist = 1.f;
        collisionDistance = targetDistance = wanted;
        return;
    }
    service->ProcessCollision(p, head, cam->transform().forward(), wanted, collisionTargetDist,
                              collisionDistance);
    // A camera pulled in to half its distance moves the look-at point at least half-way to the head.
    if (wanted > 0.f && collisionTargetDist > collisionDistance / wanted)
        collisionTargetDist = collisionDistance / wanted;
    const float k = collisionDistance >= targetDistance ? service->GetReturnSpeed() : service->GetClipSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, collisionDistance, k);
    const float smooth = currCollisionTargetDist <= collisionTargetDist ? service->GetReturnTargetSpeed()
                                                                        : service->GetTargetClipSpeed();
    currCollisionTargetDist = Smooth::Damp(currCollisionTargetDist, collisionTargetDist,
                                           collisionTargetVelocity, smooth, Engine::Time::deltaTime());
}

} // namespace Game
