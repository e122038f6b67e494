#pragma once
// Conversions between engine math and Bullet. Both use the same component layout, so handedness
// needs no special treatment: a quaternion rotates a vector the same way in either library.
#include <btBulletDynamicsCommon.h>

#include "engine/math/Math.h"

namespace Engine::BulletMath {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Math::Quat(q.x(), q.y(), q.z(), q.w());
}
inline btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

} // namespace Engine::BulletMath
