/*
 * Solves a two-bone arm after the animation and blends the result over the animated pose. Bone
 * lengths are measured once at start. Each frame the upper arm is aimed at the target, bent back
 * by the shoulder angle, and the forearm is aimed from the new elbow position; the two helper
 * objects do the aiming.
 */
#include "character/ik/RealFixedJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Game {

namespace Math = Engine::Math;

void RealFixedJoint::OnStart() {
    Engine::SceneObject* start = scene().CreateObject("JointStart");
    Engine::SceneObject* end = scene().CreateObject("JointEnd", start);
    armIK = start;
    armRotation = end;
    if (Forearm && Hand) {
        upperArmLength = Math::Distance(transform().position(), Forearm->transform().position());
        forearmLength = Math::Distance(Forearm->transform().position(), Hand->transform().position());
    }
    armLength = upperArmLength + forearmLength;
}

void RealFixedJoint::OnAfterFrame() {
    if (!Forearm || !Hand || !Target || !RooTransform || !armIK || !armRotation) return;
    Engine::Transform& upper = transform();
    Engine::Transform& fore = Forearm->transform();
    Engine::Transform& root = RooTransform->transform();
    Engine::Transform& ik = armIK->transform();
    Engine::Transform& rotation = armRotation->transform();
    // Poses and target are read before root turns, since anything parented under root turns with
    // it. Both exits below put rootWas back.
    const Engine::Quaternion upperWas = upper.rotation();
    const Engine::Quaternion foreWas = fore.rotation();
    const Engine::Quaternion rootWas = root.rotation();
    const Engine::Vector3 target = Target->transform().position();

    root.SetRotation(Math::Identity());
    root.SetEulerAngles(OfsetRotation);

    // The upper arm turns by the turn from the forearm's direction to the target's.
    ik.SetPosition(upper.position());
    ik.LookAt(fore.position(), Math::Up);
    // The child helper takes the bone's rotation while its parent faces along the bone; when the
    // parent then faces the target, the child holds the bone's rotation turned by the same amount.
    rotation.SetPositionAndRotation(upper.position(), upper.rotation());
    ik.LookAt(target, Math::Up);
    upper.SetRotation(rotation.rotation());

    const float d = std::min(Math::Distance(upper.position(), target), armLength - kReachMargin);
    // Law of cosines, in degrees: lengths 0.3 and 0.4 with d = 0.5 give 0.18 / 0.3 = 0.6, about 53
    // degrees.
    const float angle = std::acos(((d * d + upperArmLength * upperArmLength - forearmLength * forearmLength) / (2.f * d)) /
                                  upperArmLength) *
                        57.29578f;
    if (std::isnan(angle)) {
        root.SetRotation(rootWas);
        return;
    }
    upper.RotateAround(upper.position(), upper.forward(), -angle);

    ik.SetPosition(fore.position());
    ik.LookAt(Hand->transform().position(), Math::Up);
    rotation.SetPositionAndRotation(fore.position(), fore.rotation());
    ik.LookAt(target, Math::Up);
    fore.SetRotation(rotation.rotation());

    // Shoulder and target both lie on this axis, so the turn swings the elbow around without
    // taking the hand off the target.
    upper.RotateAround(upper.position(), Math::Normalized(target - upper.position()), elbowAngle);

    Transition = Math::Clamp01(Transition);
    // Both solved turns are taken before the upper arm, the forearm's parent, moves again.
    const Engine::Quaternion upperSolved = upper.rotation();
    const Engine::Quaternion foreSolved = fore.rotation();
    // Transition 0 keeps the animated rotations, 1 takes the solved ones.
    upper.SetRotation(Math::Slerp(upperWas, upperSolved, Transition));
    fore.SetRotation(Math::Slerp(foreWas, foreSolved, Transition));

    // These offsets come after the blend, so they apply even at Transition 0. HandOfsetRotation
    // turns the upper arm, and the forearm moves with it.
    fore.SetEulerAngles(fore.eulerAngles() + ForearmOfsetRotation);
    upper.SetEulerAngles(upper.eulerAngles() + HandOfsetRotation);
    root.SetRotation(rootWas);
}

} // namespace Game
