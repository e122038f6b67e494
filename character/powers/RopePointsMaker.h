#pragma once
// The rope's shape while it shoots out: a tight spiral around the line to the target whose radius shrinks
// to nothing at its end, then straight on to the target.
#include <vector>

#include "engine/math/Math.h"

namespace RopeNamespace {

// A point in cylinder coordinates around the rope's axis (z along it, phi in radians).
struct CPoint {
    float z = 0.f;
    float r = 0.f;
    float phi = 0.f;

    float x() const { return r * std::cos(phi); }
    float y() const { return r * std::sin(phi); }
    Engine::Vector3 ToVector3() const { return {x(), y(), z}; }
    void SetR(float radius) { r = radius < 0.f ? 0.f : radius; }
    CPoint decreaseR(float progress) const { return {z, r * (1.f - progress), phi}; }
};

class RopePointsMaker {
public:
    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
        : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz) {}

    // The spiral for a target `distance` away, as points in the rope's axes with z toward the target.
    const std::vector<Engine::Vector3>& CreateCurve(float distance);
    // The last spiral with every radius shrunk by progress (0 keeps it, 1 is a straight line).
    void straighteningPoints(float progress, std::vector<Engine::Vector3>& out) const;

    const std::vector<CPoint>& cpoints() const { return list; }

    float distance = 0.f;
    float phiSpeed;
    float maxR;
    float maxL;
    float dz;
    float curR = 0.f, curPhi = 0.f, curZ = 0.f;
    std::vector<Engine::Vector3> points;

private:
    std::vector<CPoint> list;
};

} // namespace RopeNamespace
