#include "camera/modes/FlyCameraMode.h"

#include <algorithm>
#include <cmath>

#include "camera/config/FlyConfig.h"
#include "camera/utils/CameraMath.h"
#include "camera/utils/Interpolation.h"
#include "camera/utils/OrbitSteps.h"
#include "camera/utils/RingPrimitive.h"
#include "camera/utils/SmoothDamp.h"
#include "engine/time/Clock.h"
#include "ui/controls/Controls.h"

namespace Game {

namespace {

using Engine::Vector3;

Vector3 PositionOf(const Engine::Ref<Engine::SceneObject>& obj, const Vector3& fallback) {
    const Engine::SceneObject* o = obj.get();
    return o ? o->transform().position() : fallback;
}

float SqrLength(const Engine::Vector2& v) { return v.x * v.x + v.y * v.y; }

// Degrees, exact for small turns too: the usual angle reads a turn of a frame at 60 frames a second as
// none, which would hold the automatic turn at its slowest rate.
float TurnAngle(const Engine::Quaternion& q) {
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    return 2.f * std::atan2(s, std::fabs(q.w)) * Engine::Math::Rad2Deg;
}

} // namespace

bool FlyCameraMode::Pressed(InputType type) const {
    if (!InputManager) return false;
    const Input& slot = InputManager->GetInput(type);
    const bool* v = slot.Valid ? std::get_if<bool>(&slot.Value) : nullptr;
    return v && *v;
}

void FlyCameraMode::Init() {
    CameraMode::Init();
    const Vector3 targetNow = PositionOf(Target, targetPos);
    if (LerpFromLastPos) targetPos = targetNow;
    if (Engine::Camera* cam = RigCamera.get()) cam->transform().LookAt(cameraTarget);
    FlyConfig* cfg = GetComponent<FlyConfig>();
    if (!cfg) cfg = gameObject().AddComponent<FlyConfig>();
    // Built again from its defaults and its file on every activation: a configuration mode chosen before
    // does not carry over into a new flight.
    cfg->LoadDefault();
    config = cfg;
    lastTargetPos = targetNow;
    targetVelocity = Vector3(0.f);
    if (dbgRing && !debugRing)
        debugRing = RingPrimitive::Create(kRingRadius, kRingRadius, kRingThickness, kRingSegments,
                                          Engine::Color::Red());
    if (Engine::SceneObject* ring = debugRing.get()) ring->SetActive(dbgRing);
    targetFilter = PositionFilter(kFilterSamples, kFilterWeight);
    targetFilter.Reset(targetNow);
    velocityFilter = PositionFilter(kFilterSamples, kFilterWeight);
    velocityFilter.Reset(Vector3(0.f));
    resetTimeout = 0.f;
}

void FlyCameraMode::OnActivate() {
    if (Game::Config* cfg = config.get()) cfg->SetCameraMode(DefaultConfiguration);
    targetVelocity = Vector3(0.f);
    activateTimeout = kActivateTimeout;
}

void FlyCameraMode::Reset() {
    activateTimeout = kActivateTimeout;
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (const Game::Config* cfg = config.get())
        if (cfg->GetFloat("Spring") <= 0.f && SqrLength(cfg->GetVector2("DeadZone")) <= Engine::Math::Epsilon)
            targetPos = PositionOf(Target, targetPos);
    UpdateTargetDummy();
    const float dt = Engine::Time::deltaTime();
    if (dt <= 0.f) return;
    targetVelocity = (targetPos - lastTargetPos) / dt;
    velocityFilter.AddSample(targetVelocity);
}

void FlyCameraMode::DeadZoneStep(const Engine::Vector2& dz, Vector3& goal, bool& hold) {
    if (Engine::SceneObject* ring = debugRing.get(); ring && dbgRing) {
        RingPrimitive::Generate(ring, dz.x, dz.y, kRingThickness, kRingSegments);
        ring->transform().SetPosition(targetPos + Engine::Math::Up * kRingHeight);
        ring->SetActive(true);
    }
    const Vector3 d = targetFilter.GetValue() - targetPos;
    const float m = Engine::Math::Magnitude(d);
    if (m <= 0.f || (m <= dz.x && m <= dz.y)) {
        hold = true;
        return;
    }
    const Vector3 n = d / m;
    const Engine::Camera* cam = RigCamera.get();
    const Vector3 l = cam ? cam->transform().InverseTransformDirection(n) : n;
    const float a = std::atan2(l.x, l.z);
    const float r = Engine::Math::Magnitude(Vector3(std::sin(a) * dz.x, 0.f, std::cos(a) * dz.y));
    if (m <= r) {
        hold = true;
        return;
    }
    goal = targetPos + n * (m - r);
}

void FlyCameraMode::FixedStepUpdate() {
    const Game::Config* cfg = config.get();
    if (!cfg) return;
    targetFilter.AddSample(PositionOf(Target, targetFilter.GetValue()));
    UpdateCollision();
    const Engine::Vector2 dz = cfg->GetVector2("DeadZone");
    Vector3 goal = targetFilter.GetValue();
    if (SqrLength(dz) > Engine::Math::Epsilon) {
        bool hold = false;
        DeadZoneStep(dz, goal, hold);
        if (hold) return;
    }
    targetPos = Smooth::Damp(targetPos, goal, springVelocity, cfg->GetFloat("Spring"), Engine::Time::deltaTime());
}

void FlyCameraMode::PostUpdate() {
    if (disableInput || !config || !RigCamera) return;
    if (Pressed(InputType::Reset)) activateTimeout = kResetPressTimeout;
    UpdateFOV();
    RotateCamera();
    UpdateDistance();
    UpdateDir();
}

void FlyCameraMode::UpdateFOV() {
    if (Engine::Camera* cam = RigCamera.get()) cam->fieldOfView = config->GetFloat("FOV");
}

void FlyCameraMode::RotateCamera() {
    const Engine::Vector2 input(Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R"));
    rotationInput = SqrLength(input) > Engine::Math::Epsilon;
    rotationInputTimeout += Engine::Time::deltaTime();
    if (rotationInput) {
        rotationInputTimeout = 0.f;
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    }
    OrbitByInput(*config, RigCamera->transform().forward(), input, rotX, rotY);
}

Vector3 FlyCameraMode::GetOffsetPos() const {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return Vector3(0.f);
    const Vector3 o = cfg->IsVector3("TargetOffset") ? cfg->GetVector3("TargetOffset") : Vector3(0.f);
    const Vector3 f = Math::VectorXZ(cam->transform().forward());
    const Vector3 r = Math::VectorXZ(cam->transform().right());
    return f * o.z + r * o.x + Engine::Math::Up * o.y;
}

void FlyCameraMode::UpdateDistance() {
    cameraTarget =
        Engine::Math::Lerp(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1.f - currCollisionTargetDist);
}

float FlyCameraMode::VelocityPitch() const {
    const Vector3 v = velocityFilter.GetValue();
    return Engine::Math::EulerAngles(Engine::Math::LookRotation(v)).x * kPitchToRad;
}

void FlyCameraMode::UpdateDir() {
    activateTimeout -= Engine::Time::deltaTime();
    if (activateTimeout > 0.f) {
        rotY = VelocityPitch();
        if (const Engine::SceneObject* target = Target.get()) {
            const Vector3 f = target->transform().forward();
            rotX = std::atan2(f.x, f.z);
        }
    }
    UpdateAutoReset();
    Vector3 dir;
    Math::ToCartesian(rotX, rotY, dir);
    rollbackDistance = config->GetFloat("Distance") *
                       Engine::Math::Clamp01(config->GetFloat("SpeedRollback") *
                                             Engine::Math::Magnitude(velocityFilter.GetValue()));
    Engine::Transform& t = RigCamera->transform();
    t.SetForward(dir);
    t.SetPosition(cameraTarget - dir * targetDistance);
    lastTargetPos = targetPos;
}

void FlyCameraMode::UpdateAutoReset() {
    if (!config->GetBool("AutoReset")) return;
    const float dt = Engine::Time::deltaTime();
    resetTimeout -= dt;
    if (rotationInputTimeout < kResetInputGrace) resetTimeout = config->GetFloat("AutoResetTimeout");
    if (resetTimeout > 0.f) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0.f;
    float gx = rotX;
    const float s = Engine::Math::Magnitude(targetVelocity) * kKmh;
    const float threshold = config->GetFloat("WhenRotateSpeed");
    const float minSpeed = config->GetFloat("AutoTurnMinSpeed");
    const bool engaged = s > threshold || (autoCameraVelocityTurn && s > kReleaseShare * threshold);
    if (engaged) {
        gx = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = minSpeed;
        if (autoCameraVelocityTurn && s < kReleaseShare * threshold) autoCameraVelocityTurn = false;
    }
    Vector3 goal, cur;
    Math::ToCartesian(gx, VelocityPitch(), goal);
    Math::ToCartesian(rotX, rotY, cur);
    const Engine::Quaternion q = Engine::Math::FromToRotation(cur, goal);
    const float a = TurnAngle(q);
    // The rate grows while the angle left is large and never falls below where it is.
    const float lower = autoRotSpeed;
    const float upper = std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"),
                                 config->GetFloat("AutoTurnMaxSpeed"));
    autoRotSpeed = a < lower ? lower : (a > upper ? upper : a);
    const Engine::Quaternion r = Engine::Math::RotateTowards(Engine::Math::Identity(), q, autoRotSpeed * dt);
    if (TurnAngle(r) < Engine::Math::Epsilon) autoRotSpeed = minSpeed;
    Math::ToSpherical(r * cur, rotX, rotY);
}

void FlyCameraMode::UpdateCollision() {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return;
    ZoomForCollision(collision.get(), targetPos + GetOffsetPos(), GetTargetHeadPos(), cam->transform().forward(),
                     cfg->GetFloat("Distance") + rollbackDistance,
                     {collisionTargetDist, currCollisionTargetDist, collisionDistance, targetDistance,
                      collisionTargetVelocity});
}

} // namespace Game
