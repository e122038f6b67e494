#pragma once
// Limits the two-wheelers and the tank ask of their rigid body: a top spin rate, and a roll held about the
// body's own forward axis (the physics engine's rotation freeze works on world axes, which would stop a
// bike heading east from pitching instead).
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

// Takes away the body's spin about its forward axis, once per physics step while its roll is frozen.
inline void HoldRoll(Engine::Rigidbody& body) {
    const Engine::Vector3 forward = body.transform().forward();
    const Engine::Vector3 w = body.angularVelocity();
    body.SetAngularVelocity(w - forward * Engine::Math::Dot(w, forward));
}

} // namespace Game::Vehicle
