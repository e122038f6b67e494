/*
 * Bends each enabled limb so its hand reaches a target and its elbow leans toward a second one.
 * The start step records every limb's rest pose and builds a chain of helper frames; the
 * after-frame step then solves those limbs whose targets moved. A solve gets the shoulder angle
 * from the bone lengths, hangs the bones on the helper frames, aims the frames, and returns the
 * bones to their own parents with the new rotations.
 */
#include "character/ik/MyCustomIK.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Game {

namespace Math = Engine::Math;
using Engine::Vector3;

namespace {

// Neither this nor T tests the reference, so callers check it first.
Vector3 Pos(const Engine::Ref<Engine::SceneObject>& o) { return o->transform().position(); }
Engine::Transform& T(const Engine::Ref<Engine::SceneObject>& o) { return o->transform(); }

struct Remembered {
    Engine::Transform* parent;
    Vector3 localScale;
    Vector3 localPosition;
};

Remembered Remember(Engine::Transform& bone) { return {bone.parent(), bone.localScale(), bone.localPosition()}; }

// Parent first, because local scale and position are relative to it. Rotation is left out on
// purpose: it carries the solved pose.
void Restore(Engine::Transform& bone, const Remembered& r) {
    bone.SetParent(r.parent, true);
    bone.SetLocalScale(r.localScale);
    bone.SetLocalPosition(r.localPosition);
}

} // namespace

// With a bone missing, no helper frames are made, and CalculateIK later stops on their absence.
void Limb::Initialialization(MyCustomIK& IKObject) {
    if (!upperArm || !forearm || !hand) return;
    upperArmStartRotation = T(upperArm).rotation();
    forearmStartRotation = T(forearm).rotation();
    handStartRotation = T(hand).rotation();
    if (elbowTarget) elbowTargetRelativeStartPosition = Pos(elbowTarget) - Pos(upperArm);
    Engine::Scene& scene = IKObject.scene();
    // Each frame is the child of the one before, so turning the upper arm's frame carries the
    // elbow and hand frames along.
    Engine::SceneObject* axisRoot = scene.CreateObject("IK_" + LimbName, &IKObject.gameObject());
    Engine::SceneObject* upper = scene.CreateObject("upperArmAxisCorrection_" + LimbName, axisRoot);
    Engine::SceneObject* fore = scene.CreateObject("forearmAxisCorrection_" + LimbName, upper);
    Engine::SceneObject* handFrame = scene.CreateObject("handAxisCorrection_" + LimbName, fore);
    parentForAxis = axisRoot;
    upperArmAxisCorrection = upper;
    forearmAxisCorrection = fore;
    handAxisCorrection = handFrame;
    LastFrameTargetPosition = LastFrameElbowTargetPosition = Vector3(0.f);
}

// Offsets from the body are compared, so walking along with the targets costs no solve. A 2 cm
// shift gives 0.0004 and solves; 0.5 cm gives 0.000025 and does not.
bool Limb::NeedToRecalculate(const Engine::Transform& body) const {
    const Vector3 origin = body.position();
    if (target && Math::SqrMagnitude(Pos(target) - origin - LastFrameTargetPosition) > kMoveThreshold) return true;
    return elbowTarget && Math::SqrMagnitude(Pos(elbowTarget) - origin - LastFrameElbowTargetPosition) > kMoveThreshold;
}

void Limb::CalculateIK(const Engine::Transform& body) {
    if (!target) {
        targetRelativeStartPosition = Vector3(0.f);
        return;
    }
    if (!upperArm || !forearm || !hand || !elbowTarget || !parentForAxis || !upperArmAxisCorrection ||
        !forearmAxisCorrection || !handAxisCorrection)
        return;
    // Zero means not recorded yet; losing the target resets it, so the next target records its own
    // offset.
    if (targetRelativeStartPosition == Vector3(0.f)) targetRelativeStartPosition = Pos(target) - Pos(upperArm);

    const float a = Math::Distance(Pos(upperArm), Pos(forearm));
    const float b = Math::Distance(Pos(forearm), Pos(hand));
    // Keeping c just short of the full arm length leaves a triangle to solve when the target is
    // out of reach.
    const float c = std::min(Math::Distance(Pos(upperArm), Pos(target)), a + b - kReachMargin);
    // Law of cosines for the angle at the shoulder, in radians: a = b = c = 0.3 gives 0.15 / 0.3 =
    // 0.5, or 60 degrees.
    const float angle = std::acos(((a * a - b * b + c * c) / (2.f * c)) / a);
    // A target nearer the shoulder than the bones can fold has no solution: the arm keeps its pose.
    if (std::isnan(angle)) return;

    const Vector3 t = Pos(target);
    const Vector3 e = Pos(elbowTarget);
    Engine::Transform& upperBone = T(upperArm);
    Engine::Transform& foreBone = T(forearm);
    Engine::Transform& handBone = T(hand);
    const Remembered upperWas = Remember(upperBone);
    const Remembered foreWas = Remember(foreBone);
    const Remembered handWas = Remember(handBone);

    // The targets and bones go to their recorded pose while the frames are attached, so each solve
    // starts alike and does not build on the previous one.
    T(target).SetPosition(targetRelativeStartPosition + Pos(upperArm));
    T(elbowTarget).SetPosition(elbowTargetRelativeStartPosition + Pos(upperArm));
    upperBone.SetRotation(upperArmStartRotation);
    foreBone.SetRotation(forearmStartRotation);
    handBone.SetRotation(handStartRotation);

    Engine::Transform& axis = T(parentForAxis);
    axis.SetPosition(upperBone.position());
    // The elbow target supplies the up direction, which fixes the plane the arm bends in.
    axis.LookAt(t, e - axis.position());
    Engine::Transform& upperFrame = T(upperArmAxisCorrection);
    upperFrame.SetPosition(upperBone.position());
    upperFrame.LookAt(foreBone.position(), Math::Up);
    upperBone.SetParent(&upperFrame, true);
    Engine::Transform& foreFrame = T(forearmAxisCorrection);
    foreFrame.SetPosition(foreBone.position());
    foreFrame.LookAt(handBone.position(), Math::Up);
    foreBone.SetParent(&foreFrame, true);
    Engine::Transform& handFrame = T(handAxisCorrection);
    handFrame.SetPosition(handBone.position());
    handBone.SetParent(&handFrame, true);

    T(target).SetPosition(t);
    T(elbowTarget).SetPosition(e);

    upperFrame.LookAt(t, Math::Up);
    // Tilts the upper arm off the line to the target by the shoulder angle, within the plane set
    // by the root frame.
    upperFrame.SetLocalRotation(Math::Euler(upperFrame.localEulerAngles() - Vector3(angle * 57.29578f, 0.f, 0.f)));
    upperFrame.LookAt(foreFrame.position(), Math::Up);
    foreFrame.LookAt(t, Math::Up);
    handFrame.SetRotation(T(target).rotation());
    upperFrame.LookAt(foreFrame.position(), Math::Up);
    Weight = Math::Clamp01(Weight);

    Restore(upperBone, upperWas);
    Restore(foreBone, foreWas);
    Restore(handBone, handWas);
    handBone.SetRotation(T(target).rotation());

    // Stored only after a finished solve, so one that returned early is tried again next frame.
    LastFrameTargetPosition = Pos(target) - body.position();
    LastFrameElbowTargetPosition = Pos(elbowTarget) - body.position();
}

void MyCustomIK::OnStart() {
    for (Limb& limb : Limbs) limb.Initialialization(*this);
}

void MyCustomIK::OnAfterFrame() {
    for (Limb& limb : Limbs)
        if (limb.IsEnabled && limb.NeedToRecalculate(transform())) limb.CalculateIK(transform());
}

} // namespace Game
