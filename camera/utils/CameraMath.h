#pragma once
// Spherical angles and small vector helpers of the camera (radians).
#include "engine/math/Math.h"

namespace Game {

class Math {
public:
    // rotX = atan2(x, z) (yaw), rotZ = atan2(y, horizontal length) (elevation, up positive).
    static void ToSpherical(const Engine::Vector3& dir, float& rotX, float& rotZ);
    static void ToCartesian(float rotX, float rotZ, Engine::Vector3& dir);
    // (x, 0, z) normalised; zero for a vertical or zero vector.
    static Engine::Vector3 VectorXZ(const Engine::Vector3& v);
    // Keeps the forward direction, drops the roll.
    static void CorrectRotationUp(Engine::Quaternion& rot);
};

} // namespace Game
