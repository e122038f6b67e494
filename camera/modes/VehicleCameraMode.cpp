#include "camera/modes/VehicleCameraMode.h"

#include <cmath>
#include <limits>

#include "camera/config/CarConfig.h"
#include "camera/utils/CameraDebugDrawing.h"
#include "camera/utils/CameraMath.h"
#include "camera/utils/Interpolation.h"
#include "camera/utils/OrbitSteps.h"
#include "camera/utils/RingPrimitive.h"
#include "camera/utils/SmoothDamp.h"
#include "engine/time/Clock.h"
#include "ui/controls/Controls.h"

namespace Game {

namespace {

constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

Engine::Vector3 PositionOf(const Engine::Ref<Engine::SceneObject>& obj, const Engine::Vector3& fallback) {
    const Engine::SceneObject* o = obj.get();
    return o ? o->transform().position() : fallback;
}

} // namespace

void VehicleCameraMode::Init() {
    CameraMode::Init();
    const Engine::Vector3 targetNow = PositionOf(Target, targetPos);
    if (LerpFromLastPos) targetPos = targetNow;
    if (Engine::Camera* cam = RigCamera.get()) cam->transform().LookAt(cameraTarget);
    CarConfig* cfg = GetComponent<CarConfig>();
    // A mode authored without its configuration would read nothing.
    if (!cfg) cfg = gameObject().AddComponent<CarConfig>();
    config = cfg;
    lastTargetPos = targetNow;
    targetVelocity = Engine::Vector3(0.f);
    // Made once: every activation runs Init again.
    if (dbgRing && !debugRing)
        debugRing = RingPrimitive::Create(kRingRadius, kRingRadius, kRingThickness, kRingSegments,
                                          Engine::Color::Red());
    if (Engine::SceneObject* ring = debugRing.get()) ring->SetActive(dbgRing);
    targetFilter = PositionFilter(kFilterSamples, kFilterWeight);
    targetFilter.Reset(targetNow);
    velocityFilter = PositionFilter(kFilterSamples, kFilterWeight);
    velocityFilter.Reset(Engine::Vector3(0.f));
    if (CameraDebugDrawing* drawing = CameraDebugDrawing::Instance()) drawing->Enabled = true;
    resetTimeout = 0.f;
}

void VehicleCameraMode::OnActivate() {
    if (Game::Config* cfg = config.get()) cfg->SetCameraMode(DefaultConfiguration);
    targetVelocity = Engine::Vector3(0.f);
    activateTimeout = kActivateTimeout;
}

void VehicleCameraMode::Reset() { activateTimeout = kActivateTimeout; }

bool VehicleCameraMode::Pressed(InputType type) const {
    if (!InputManager) return false;
    const Input& slot = InputManager->GetInput(type);
    const bool* v = slot.Valid ? std::get_if<bool>(&slot.Value) : nullptr;
    return v && *v;
}

// --- physics step --------------------------------------------------------------------------------------------

void VehicleCameraMode::FixedStepUpdate() {
    const Game::Config* cfg = config.get();
    if (!cfg) return;
    targetFilter.AddSample(PositionOf(Target, targetFilter.GetValue()));
    UpdateCollision();
    UpdateTargetDummy();
    UpdateTargetVelocity();
    const Engine::Vector2 dz = cfg->GetVector2("DeadZone");
    if (dz.x * dz.x + dz.y * dz.y > kSmallest) {
        DeadZoneStep(dz);
        return;
    }
    // The followed point chases the raw target, not the averaged one.
    const Engine::Vector3 p = Smooth::Damp(lastTargetPos, PositionOf(Target, lastTargetPos), springVelocity,
                                           cfg->GetFloat("Spring"), Engine::Time::deltaTime());
    targetPos = p;
    lastTargetPos = p;
}

void VehicleCameraMode::DeadZoneStep(const Engine::Vector2& dz) {
    if (Engine::SceneObject* ring = dbgRing ? debugRing.get() : nullptr) {
        RingPrimitive::Generate(ring, dz.x, dz.y, kRingThickness, kRingSegments);
        ring->transform().SetPosition(targetPos);
        ring->SetActive(true);
    }
    const Engine::Vector3 d = targetFilter.GetValue() - targetPos;
    const float m = Engine::Math::Magnitude(d);
    if (m <= 0.f || (m <= dz.x && m <= dz.y)) return;
    const Engine::Vector3 n = d / m;
    const Engine::Camera* cam = RigCamera.get();
    const Engine::Vector3 l = cam ? cam->transform().InverseTransformDirection(n) : n;
    const float a = std::atan2(l.x, l.z);
    const float r = Engine::Math::Magnitude(Engine::Vector3(std::sin(a) * dz.x, 0.f, std::cos(a) * dz.y));
    if (m <= r) return;
    targetPos = Smooth::Damp(targetPos, targetPos + n * (m - r), springVelocity, config->GetFloat("Spring"),
                             Engine::Time::deltaTime());
}

void VehicleCameraMode::UpdateTargetVelocity() {
    const float dt = Engine::Time::deltaTime();
    if (dt <= 0.f) return;
    const Engine::Vector3 v = (PositionOf(Target, lastTargetPos) - lastTargetPos) / dt;
    targetVelocity = v;
    velocityFilter.AddSample(v);
}

float VehicleCameraMode::WantedDistance() const {
    const Game::Config* cfg = config.get();
    return cfg ? cfg->GetFloat("Distance") + rollbackDistance : 0.f;
}

void VehicleCameraMode::UpdateCollision() {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return;
    ZoomForCollision(collision.get(), targetPos + GetOffsetPos(), GetTargetHeadPos(), cam->transform().forward(),
                     WantedDistance(),
                     {collisionTargetDist, currCollisionTargetDist, collisionDistance, targetDistance,
                      collisionTargetVelocity});
}

// --- after the frame -----------------------------------------------------------------------------------------

void VehicleCameraMode::PostUpdate() {
    if (disableInput || !config || !RigCamera) return;
    if (Pressed(InputType::Reset)) activateTimeout = kResetPressTimeout;
    UpdateFOV();
    RotateCamera();
    UpdateDistance();
    UpdateDir();
}

void VehicleCameraMode::UpdateFOV() {
    if (Engine::Camera* cam = RigCamera.get()) cam->fieldOfView = config->GetFloat("FOV");
}

void VehicleCameraMode::RotateCamera() {
    RotateCamera(Engine::Vector2(Controls::GetAxis(kHorizontalAxis), Controls::GetAxis(kVerticalAxis)));
}

void VehicleCameraMode::RotateCamera(const Engine::Vector2& input) {
    rotationInput = input.x * input.x + input.y * input.y > kSmallest;
    rotationInputTimeout += Engine::Time::deltaTime();
    if (rotationInput) {
        rotationInputTimeout = 0.f;
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    }
    OrbitByInput(*config, RigCamera->transform().forward(), input, rotX, rotY);
}

Engine::Vector3 VehicleCameraMode::GetOffsetPos() const {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return Engine::Vector3(0.f);
    const Engine::Vector3 o = cfg->IsVector3("TargetOffset") ? cfg->GetVector3("TargetOffset") : Engine::Vector3(0.f);
    const Engine::Vector3 f = Math::VectorXZ(cam->transform().forward());
    const Engine::Vector3 r = Math::VectorXZ(cam->transform().right());
    return f * o.z + r * o.x + Engine::Math::Up * o.y;
}

void VehicleCameraMode::UpdateDistance() {
    cameraTarget = Engine::Math::Lerp(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1.f - currCollisionTargetDist);
}

void VehicleCameraMode::UpdateDir() {
    activateTimeout -= Engine::Time::deltaTime();
    if (activateTimeout > 0.f) {
        rotY = config->GetFloat("DefaultYRotation") * kPitchToRad;
        if (const Engine::SceneObject* t = Target.get()) {
            const Engine::Vector3 f = t->transform().forward();
            rotX = std::atan2(f.x, f.z);
        }
    }
    UpdateAutoReset();
    Engine::Vector3 dir;
    Math::ToCartesian(rotX, rotY, dir);
    rollbackDistance = config->GetFloat("Distance") *
                       Engine::Math::Clamp01(config->GetFloat("SpeedRollback") *
                                             Engine::Math::Magnitude(velocityFilter.GetValue()));
    Engine::Transform& t = RigCamera->transform();
    t.SetForward(dir);
    t.SetPosition(cameraTarget - t.forward() * targetDistance);
}

void VehicleCameraMode::UpdateAutoReset() {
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
    const float s = Engine::Math::Magnitude(targetVelocity) * kMsToKmh;
    const float threshold = config->GetFloat("WhenRotateSpeed");
    const bool engaged = s > threshold || (autoCameraVelocityTurn && s > kDisengageShare * threshold);
    const float minSpeed = config->GetFloat("AutoTurnMinSpeed");
    if (engaged) {
        gx = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = minSpeed;
        if (autoCameraVelocityTurn && s < kDisengageShare * threshold) autoCameraVelocityTurn = false;
    }
    Engine::Vector3 goal, cur;
    Math::ToCartesian(gx, config->GetFloat("DefaultYRotation") * kPitchToRad, goal);
    Math::ToCartesian(rotX, rotY, cur);
    const Engine::Quaternion q = Engine::Math::FromToRotation(cur, goal);
    const float a = Engine::Math::Angle(cur, goal);
    const float upper = std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"),
                                 config->GetFloat("AutoTurnMaxSpeed"));
    autoRotSpeed = a < autoRotSpeed ? autoRotSpeed : (a > upper ? upper : a);
    const float step = autoRotSpeed * dt;
    const Engine::Quaternion r = Engine::Math::RotateTowards(Engine::Math::Identity(), q, step);
    if (std::min(a, step) < kSmallest) autoRotSpeed = minSpeed;
    Math::ToSpherical(r * cur, rotX, rotY);
}

} // namespace Game
