/*
 * Converts between directions and yaw and elevation angles, and flattens or levels orientations.
 */
#include "camera/utils/CameraMath.h"

#include <cmath>

namespace Game {

void Math::ToSpherical(const Engine::Vector3& dir, float& rotX, float& rotZ) {
    // Direction (1, 0, 1) gives a yaw of pi/4 and elevation 0. Straight up gives yaw 0, so a
    // vertical direction does not keep its heading.
    rotX = std::atan2(dir.x, dir.z);
    rotZ = std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z));
}

void Math::ToCartesian(float rotX, float rotZ, Engine::Vector3& dir) {
    dir = {std::cos(rotZ) * std::sin(rotX), std::sin(rotZ), std::cos(rotZ) * std::cos(rotX)};
}

Engine::Vector3 Math::VectorXZ(const Engine::Vector3& v) {
    const Engine::Vector3 flat(v.x, 0, v.z);
    const float len = std::sqrt(flat.x * flat.x + flat.z * flat.z);
    // The length limit avoids dividing by nearly zero.
    return len > 1e-6f ? flat / len : Engine::Vector3(0);
}

void Math::CorrectRotationUp(Engine::Quaternion& rot) {
    rot = Engine::Math::LookRotation(rot * Engine::Vector3(0, 0, 1), Engine::Vector3(0, 1, 0));
}

} // namespace Game
