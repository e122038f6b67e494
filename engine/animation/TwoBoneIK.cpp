/*
 * Poses bones directly in world space: one solver bends a two-bone limb so its end reaches a
 * target, the other turns a single bone to face one. Both do nothing at zero weight and otherwise
 * write the result straight into the transforms.
 */
#include "engine/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

namespace {
float AngleBetween(const Vector3& u, const Vector3& v) {
    float c = glm::dot(Math::Normalized(u), Math::Normalized(v));
    // Rounding can push the dot product just past 1, where acos would return NaN.
    return std::acos(std::clamp(c, -1.f, 1.f)) * Math::Rad2Deg;
}
} // namespace

void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, const Vector3& target,
                    const Vector3& hint, float weight) {
    if (weight <= 0) return;
    Vector3 a = upper.position(), b = middle.position(), c = end.position();
    // The weight moves the goal, not the joint angles: at 0.5 the end aims halfway between its
    // present place and the target.
    Vector3 goal = c + (target - c) * Math::Clamp01(weight);
    float lab = Math::Distance(a, b), lbc = Math::Distance(b, c);
    if (lab < 1e-5f || lbc < 1e-5f) return;
    // Keeps the triangle solvable. Bones of 0.28 and 0.26 allow a reach from 0.0201 to 0.5399, so
    // a target too far away leaves the limb almost straight.
    float reach = std::clamp(Math::Distance(a, goal), std::abs(lab - lbc) + 1e-4f, lab + lbc - 1e-4f);

    // Bend plane: through the root, the goal and the hint.
    Vector3 toGoal = Math::Normalized(goal - a);
    if (toGoal == Vector3(0)) return;
    Vector3 bendDir = Math::ProjectOnPlane(hint - a, toGoal);
    // A hint in line with the goal gives no bend direction, so the present bend is used, then
    // world up.
    if (Math::SqrMagnitude(bendDir) < 1e-8f) bendDir = Math::ProjectOnPlane(b - a, toGoal);
    if (Math::SqrMagnitude(bendDir) < 1e-8f) bendDir = Math::ProjectOnPlane(Math::Up, toGoal);
    bendDir = Math::Normalized(bendDir);

    // Where the middle joint goes: law of cosines for the angle at the root.
    float cosA = (lab * lab + reach * reach - lbc * lbc) / (2.f * lab * reach);
    float angleA = std::acos(std::clamp(cosA, -1.f, 1.f));
    Vector3 wantB = a + (toGoal * std::cos(angleA) + bendDir * std::sin(angleA)) * lab;
    Vector3 wantC = a + toGoal * reach;

    upper.SetRotation(glm::normalize(Math::FromToRotation(b - a, wantB - a) * upper.rotation()));
    // Turning the upper bone has moved the joints below it, so their positions are read again.
    b = middle.position();
    c = end.position();
    Quaternion endRotation = end.rotation();
    middle.SetRotation(glm::normalize(Math::FromToRotation(c - b, wantC - b) * middle.rotation()));
    end.SetRotation(endRotation); // the hand or foot keeps its orientation unless asked otherwise
}

void RotateBoneToward(Transform& bone, const Vector3& forwardInBone, const Vector3& target, float weight,
                      float maxDegrees) {
    if (weight <= 0) return;
    Vector3 forward = bone.rotation() * forwardInBone;
    Vector3 to = target - bone.position();
    if (Math::SqrMagnitude(to) < 1e-8f) return;
    float angle = AngleBetween(forward, to);
    float limit = std::min(angle, maxDegrees);
    if (angle < 1e-3f) return;
    Quaternion full = Math::FromToRotation(forward, to);
    // The limit applies before the weight: an angle of 60 with a maximum of 30 and weight 0.5
    // turns a quarter of the way, 15 degrees.
    Quaternion turn = Math::Slerp(Math::Identity(), full, Math::Clamp01(weight) * limit / angle);
    bone.SetRotation(glm::normalize(turn * bone.rotation()));
}

} // namespace Engine
