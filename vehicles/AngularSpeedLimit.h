#pragma once
// A body's spin held under a top rate, as the two-wheelers and the tank ask of their rigid body.
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Vehicle {

// radiansPerSecond <= 0 leaves the body alone.
inline void LimitAngularSpeed(Engine::Rigidbody& body, float radiansPerSecond) {
    if (radiansPerSecond <= 0.f) return;
    const Engine::Vector3 w = body.angularVelocity();
    const float rate = Engine::Math::Magnitude(w);
    if (rate > radiansPerSecond) body.SetAngularVelocity(w * (radiansPerSecond / rate));
}

} // namespace Game::Vehicle
