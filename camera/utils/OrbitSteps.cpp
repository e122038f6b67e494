/*
 * Turns the camera about its target and pulls it in when scenery is in the way, in both cases by
 * writing to values the caller owns. Settings are read again on each call and nothing is kept
 * here, so the smoothing relies on the caller passing the same distances and damping velocity from
 * step to step.
 */
#include "camera/utils/OrbitSteps.h"

#include "camera/config/Config.h"
#include "camera/modes/CameraCollision.h"
#include "camera/utils/CameraMath.h"
#include "camera/utils/Interpolation.h"
#include "camera/utils/SmoothDamp.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {
// Negative because pitch in degrees runs against rotY in radians: a rotY of 0.5 is a pitch of
// about -28.6.
constexpr float kRadToPitch = -57.29578f;
constexpr float kPitchToRad = -0.017453292f;
} // namespace

void OrbitByInput(const Config& cfg, const Engine::Vector3& lookDirection, const Engine::Vector2& input, float& rotX,
                  float& rotY) {
    Math::ToSpherical(lookDirection, rotX, rotY);
    rotY += cfg.GetFloat("RotationSpeedY") * input.y;
    rotX += cfg.GetFloat("RotationSpeedX") * input.x;
    const float pitch = rotY * kRadToPitch;
    // The highest pitch is the lowest rotY: with a maximum of 60, a pitch of 70 sets rotY to about
    // -1.047.
    if (pitch > cfg.GetFloat("RotationYMax")) rotY = cfg.GetFloat("RotationYMax") * kPitchToRad;
    if (pitch < cfg.GetFloat("RotationYMin")) rotY = cfg.GetFloat("RotationYMin") * kPitchToRad;
}

// zoom is passed by value but holds references, so the writes still reach the caller's fields.
void ZoomForCollision(CameraCollision* service, const Engine::Vector3& lens, const Engine::Vector3& head,
                      const Engine::Vector3& forward, float wanted, CollisionZoom zoom) {
    if (!service) {
        // Nothing to collide with: the camera keeps its wanted distance and a free line of sight.
        zoom.collisionTargetDist = zoom.currCollisionTargetDist = 1.f;
        zoom.collisionDistance = zoom.targetDistance = wanted;
        return;
    }
    service->ProcessCollision(lens, head, forward, wanted, zoom.collisionTargetDist, zoom.collisionDistance);
    // A camera pulled in to half its distance moves the look-at point at least half-way to the head.
    if (wanted > 0.f && zoom.collisionTargetDist > zoom.collisionDistance / wanted)
        zoom.collisionTargetDist = zoom.collisionDistance / wanted;
    // Moving out takes the return speed and moving in the clip speed; k is the share of the gap
    // closed in this call.
    const float k = zoom.collisionDistance >= zoom.targetDistance ? service->GetReturnSpeed() : service->GetClipSpeed();
    zoom.targetDistance = Interpolation::Lerp(zoom.targetDistance, zoom.collisionDistance, k);
    // This one is a smoothing time, so a larger value is slower, the reverse of k above.
    const float smooth = zoom.currCollisionTargetDist <= zoom.collisionTargetDist ? service->GetReturnTargetSpeed()
                                                                                  : service->GetTargetClipSpeed();
    zoom.currCollisionTargetDist = Smooth::Damp(zoom.currCollisionTargetDist, zoom.collisionTargetDist,
                                                zoom.collisionTargetVelocity, smooth, Engine::Time::deltaTime());
}

} // namespace Game
