#pragma once
// Limb and head solvers working on world poses of bone transforms.
#include "engine/math/Math.h"

namespace Engine {

class Transform;

// Turns upper and middle so that `end` reaches `target` (or points at it, stretched out, when too far).
// The limb bends in the plane of upper, target and `hint`.
void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, const Vector3& target,
                    const Vector3& hint, float weight);

// Turns `bone` toward `target` by `weight` of the way, never more than maxDegrees from where it points now.
// `forwardInBone` is the bone-space direction that means "forward".
void RotateBoneToward(Transform& bone, const Vector3& forwardInBone, const Vector3& target, float weight,
                      float maxDegrees);

} // namespace Engine
