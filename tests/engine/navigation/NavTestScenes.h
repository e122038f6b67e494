#pragma once
// Small worlds the navigation tests bake: a floor, a wall across most of it, a separate island.
#include <gtest/gtest.h>

#include "engine/navigation/NavigationSystem.h"
#include "tests/support/Harness.h"

namespace NavTest {

using Engine::Vector3;

inline Engine::NavBuildSettings Settings() {
    Engine::NavBuildSettings s;
    s.agentRadius = 0.5f;
    s.cellSize = 0.2f;
    s.cellHeight = 0.1f;
    s.tileSize = 32;
    return s;
}

// The floor's walkable top is y = 0, from -10 to 10 on x and z.
inline void AddFloor(Engine::NavTriangles& t, Vector3 center = {0, 0, 0}, Vector3 size = {20, 0, 20}) {
    t.AppendBox(center - Vector3(0, 0.5f, 0), {size.x, 1, size.z}, Engine::Math::Identity());
}

// The wall stands on x in [-0.5, 0.5] and runs from z = -6 to the far edge: the way round is at z < -6.
struct Wall {
    float minX = -0.5f, maxX = 0.5f, minZ = -6.f, maxZ = 10.f;
};

inline void AddWall(Engine::NavTriangles& t, const Wall& w = {}) {
    const Vector3 c((w.minX + w.maxX) * 0.5f, 1.5f, (w.minZ + w.maxZ) * 0.5f);
    t.AppendBox(c, {w.maxX - w.minX, 3.f, w.maxZ - w.minZ}, Engine::Math::Identity());
}

inline Engine::NavTriangles FloorWithWallAndIsland() {
    Engine::NavTriangles t;
    AddFloor(t);
    AddWall(t);
    AddFloor(t, {30, 0, 0}, {6, 0, 6}); // the island, out of reach
    return t;
}

// True when the segment a-b passes through the rectangle on the ground plane.
inline bool CrossesRect(Vector3 a, Vector3 b, float minX, float maxX, float minZ, float maxZ) {
    for (int i = 0; i <= 100; ++i) {
        const Vector3 p = Engine::Math::Lerp(a, b, static_cast<float>(i) / 100.f);
        if (p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ) return true;
    }
    return false;
}

inline bool Inside(Vector3 p, const Wall& w) {
    return p.x > w.minX && p.x < w.maxX && p.z > w.minZ && p.z < w.maxZ;
}

} // namespace NavTest
