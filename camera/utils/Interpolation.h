#pragma once
// Easing curves shared by the camera: each returns a*(1 - s) + b*s for a curve s(t).
#include "engine/math/Math.h"

namespace Game {

class Interpolation {
public:
    static float Lerp(float a, float b, float t) { return a * (1.f - t) + b * t; }
    // Smoothstep.
    static float LerpS(float a, float b, float t) { return Blend(a, b, t * t * (3.f - 2.f * t)); }
    // Fast at first, slow at the end.
    static float LerpS2(float a, float b, float t) { return Blend(a, b, S2(t)); }
    static Engine::Vector2 LerpS2(const Engine::Vector2& a, const Engine::Vector2& b, float t) {
        const float s = S2(t);
        return {Blend(a.x, b.x, s), Blend(a.y, b.y, s)};
    }
    static Engine::Vector3 LerpS2(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
        const float s = S2(t);
        return {Blend(a.x, b.x, s), Blend(a.y, b.y, s), Blend(a.z, b.z, s)};
    }
    // Runs from b at t = 0 to a at t = 1; pass 1 - u to rise from a to b.
    static float LerpS3(float a, float b, float t) { return Blend(a, b, (1.f - t) - t * t + t * t * t); }

private:
    static float S2(float t) { return t * t + t - t * t * t; }
    static float Blend(float a, float b, float s) { return a * (1.f - s) + b * s; }
};

} // namespace Game
