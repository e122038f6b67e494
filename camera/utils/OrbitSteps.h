#pragma once
// The steps the orbiting cameras (on foot, driving, flying) take alike: turning by the right
// stick within the configured pitch, and pulling in when scenery stands between the target and the lens.
#include "engine/math/Math.h"

namespace Game {

class CameraCollision;
class Config;

// Turns the spherical angles by the stick from where the camera looks now, the pitch kept within the
// configuration's "RotationYMin" and "RotationYMax" (degrees).
void OrbitByInput(const Config& cfg, const Engine::Vector3& lookDirection, const Engine::Vector2& input, float& rotX,
                  float& rotY);

// The distances an orbiting camera keeps while scenery clips it.
struct CollisionZoom {
    float& collisionTargetDist;
    float& currCollisionTargetDist;
    float& collisionDistance;
    float& targetDistance;
    float& collisionTargetVelocity;
};

// Without a collision service the camera stays at the wanted distance.
void ZoomForCollision(CameraCollision* service, const Engine::Vector3& lens, const Engine::Vector3& head,
                      const Engine::Vector3& forward, float wanted, CollisionZoom zoom);

} // namespace Game
