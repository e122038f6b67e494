/*
 * Maintains a followed point that trails a filtered target position, and derives from it the
 * look-at point, the pull-in and the orbit angles that a concrete mode turns into a camera pose.
 * Samples in targetFilter feed EaseTowardsTarget, which moves targetPos; UpdateCollision and
 * UpdateDistance then work on the line from that point plus its offset to the target's head. Init
 * has to run first, because it attaches the configuration and seeds the filter that the other
 * steps read.
 */
#include "camera/modes/OrbitCameraMode.h"

#include <cmath>

#include "camera/utils/CameraMath.h"
#include "camera/utils/OrbitSteps.h"
#include "camera/utils/RingPrimitive.h"
#include "camera/utils/SmoothDamp.h"
#include "engine/time/Clock.h"

namespace Game {

void OrbitCameraMode::Init() {
    CameraMode::Init();
    const Engine::Vector3 targetNow = TargetPosition(targetPos);
    // When set, the followed point jumps to the target at once; when clear, it stays where it was
    // and has to catch up from there.
    if (LerpFromLastPos) targetPos = targetNow;
    if (Engine::Camera* cam = RigCamera.get()) cam->transform().LookAt(cameraTarget);
    config = AttachConfig();
    lastTargetPos = targetNow;
    // Made once: every activation runs Init again.
    if (dbgRing && !debugRing)
        debugRing = RingPrimitive::Create(kRingRadius, kRingRadius, kRingThickness, kRingSegments,
                                          Engine::Color::Red());
    if (Engine::SceneObject* ring = debugRing.get()) ring->SetActive(dbgRing);
    // A new filter seeded with the current position keeps samples of an earlier activation out of
    // the average.
    targetFilter = PositionFilter(kFilterSamples, kFilterWeight);
    targetFilter.Reset(targetNow);
    resetTimeout = 0.f;
}

void OrbitCameraMode::OnActivate() {
    if (Game::Config* cfg = config.get()) cfg->SetCameraMode(DefaultConfiguration);
    activateTimeout = kActivateTimeout;
}

// Only restarts the countdown; the turn itself is made by FaceTargetWhileActivating while the time
// runs.
void OrbitCameraMode::Reset() {
    activateTimeout = kActivateTimeout;
}

// A configured 20 gives 20 * -0.017453292, about -0.35 rad, so a downward pitch ends up negative
// as rotY expects. Needs config to be attached.
float OrbitCameraMode::RestPitch() const {
    return config->GetFloat("DefaultYRotation") * kPitchToRad;
}

void OrbitCameraMode::UpdateFOV() {
    if (Engine::Camera* cam = RigCamera.get()) cam->fieldOfView = config->GetFloat("FOV");
}

// x and z follow the camera's horizontal heading while y follows world up, so tilting the view
// does not change the height of the offset. Zero without a configuration or camera.
Engine::Vector3 OrbitCameraMode::GetOffsetPos() const {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return Engine::Vector3(0.f);
    const Engine::Vector3 o =
        cfg->IsVector3("TargetOffset") ? cfg->GetVector3("TargetOffset") : Engine::Vector3(0.f);
    const Engine::Vector3 f = Math::VectorXZ(cam->transform().forward());
    const Engine::Vector3 r = Math::VectorXZ(cam->transform().right());
    return f * o.z + r * o.x + Engine::Math::Up * o.y;
}

void OrbitCameraMode::UpdateDistance() {
    // A free fraction of 1 keeps the offset point and 0 moves the look-at point onto the head;
    // 0.25 gives a weight of 0.75, three quarters of the way to the head.
    cameraTarget =
        Engine::Math::Lerp(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1.f - currCollisionTargetDist);
}

float OrbitCameraMode::WantedDistance() const {
    const Game::Config* cfg = config.get();
    return cfg ? cfg->GetFloat("Distance") : 0.f;
}

void OrbitCameraMode::UpdateCollision() {
    const Game::Config* cfg = config.get();
    const Engine::Camera* cam = RigCamera.get();
    if (!cfg || !cam) return;
    // These are the same two end points that UpdateDistance blends between, so the free fraction
    // refers to one line in both. Change them together.
    ZoomForCollision(collision.get(), targetPos + GetOffsetPos(), GetTargetHeadPos(),
                     cam->transform().forward(), WantedDistance(),
                     {collisionTargetDist, currCollisionTargetDist, collisionDistance, targetDistance,
                      collisionTargetVelocity});
}

bool OrbitCameraMode::OrbitByStick(const Engine::Vector2& input) {
    rotationInput = input.x * input.x + input.y * input.y > Engine::Math::Epsilon;
    // Measures the time since the stick was last off centre, which derived modes use to hold back
    // their automatic turns.
    rotationInputTimeout += Engine::Time::deltaTime();
    if (rotationInput) rotationInputTimeout = 0.f;
    // Restart from where the camera actually looks: the automatic turns move it directly.
    OrbitByInput(*config, RigCamera->transform().forward(), input, rotX, rotY);
    return rotationInput;
}

// The countdown length decides the effect: 1 s after activation or Reset, 0.1 s when a mode sets
// kResetPressTimeout. Stick turns made meanwhile are overwritten.
void OrbitCameraMode::FaceTargetWhileActivating() {
    activateTimeout -= Engine::Time::deltaTime();
    if (activateTimeout <= 0.f) return;
    rotY = RestPitch();
    if (const Engine::SceneObject* t = Target.get()) {
        const Engine::Vector3 f = t->transform().forward();
        // Yaw is 0 along +z and grows towards +x, so a forward of (1, 0, 0) gives pi/2.
        rotX = std::atan2(f.x, f.z);
    }
}

void OrbitCameraMode::EaseTowardsTarget(const Game::Config& cfg, const Engine::Vector2& deadZone,
                                        float ringHeight, bool ringFacesCamera) {
    Engine::Vector3 goal = targetFilter.GetValue();
    if (HasDeadZone(deadZone)) {
        if (dbgRing) ShowDeadZoneRing(deadZone, ringHeight, ringFacesCamera);
        // Inside the zone both targetPos and springVelocity stay untouched; without a zone the
        // goal is the filtered target itself.
        if (!DeadZoneGoal(deadZone, goal)) return;
    }
    targetPos =
        Smooth::Damp(targetPos, goal, springVelocity, cfg.GetFloat("Spring"), Engine::Time::deltaTime());
}

// With a zone of (2, 1) and the target 3 units straight ahead, the angle is 0 and the radius 1, so
// the goal lies 2 units forward and leaves the target on the edge. goal is written only when true
// is returned.
bool OrbitCameraMode::DeadZoneGoal(const Engine::Vector2& dz, Engine::Vector3& goal) const {
    const Engine::Vector3 d = targetFilter.GetValue() - targetPos;
    const float m = Engine::Math::Magnitude(d);
    // A distance within both radii is inside in any direction, and rejecting zero here protects
    // the division below.
    if (m <= 0.f || (m <= dz.x && m <= dz.y)) return false;
    const Engine::Vector3 n = d / m;
    const Engine::Camera* cam = RigCamera.get();
    const Engine::Vector3 l = cam ? cam->transform().InverseTransformDirection(n) : n;
    const float a = std::atan2(l.x, l.z);
    // The ellipse's radius in n's direction as seen from the camera.
    const float r = Engine::Math::Magnitude(Engine::Vector3(std::sin(a) * dz.x, 0.f, std::cos(a) * dz.y));
    if (m <= r) return false;
    goal = targetPos + n * (m - r);
    return true;
}

void OrbitCameraMode::ShowDeadZoneRing(const Engine::Vector2& deadZone, float height, bool facesCamera) {
    Engine::SceneObject* ring = debugRing.get();
    if (!ring) return;
    // Rebuilt on each call, so the ring follows changes to the configured zone.
    RingPrimitive::Generate(ring, deadZone.x, deadZone.y, kRingThickness, kRingSegments);
    ring->transform().SetPosition(targetPos + Engine::Math::Up * height);
    if (facesCamera) {
        const Engine::Camera* cam = RigCamera.get();
        Engine::Vector3 f = cam ? Math::VectorXZ(cam->transform().forward()) : Engine::Vector3(0.f);
        // A view straight up or down has no horizontal heading to build a rotation from.
        if (Engine::Math::SqrMagnitude(f) <= 0.f) f = Engine::Math::Forward;
        ring->transform().SetRotation(Engine::Math::LookRotation(f));
    }
    ring->SetActive(true);
}

} // namespace Game
