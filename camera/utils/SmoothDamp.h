#pragma once
// Critically damped smoothing towards a target (the Game Programming Gems 4 form, no speed limit).
// Inline so headers that core includes can use it without linking the camera library.
#include <algorithm>

#include "engine/math/Math.h"

namespace Game::Smooth {

inline constexpr float kMinSmoothTime = 0.0001f;

inline float Damp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// Degrees; moves the shortest way round, so the result may leave [0, 360).
inline float DampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    return Damp(current, current + Engine::Math::DeltaAngle(current, target), velocity, smoothTime, dt);
}

inline Engine::Vector3 Damp(const Engine::Vector3& current, const Engine::Vector3& target,
                            Engine::Vector3& velocity, float smoothTime, float dt) {
    return {Damp(current.x, target.x, velocity.x, smoothTime, dt),
            Damp(current.y, target.y, velocity.y, smoothTime, dt),
            Damp(current.z, target.z, velocity.z, smoothTime, dt)};
}

} // namespace Game::Smooth
