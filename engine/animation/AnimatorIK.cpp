// The IK pass: components set goals in OnAnimatorIK, then the limbs and the head are solved.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/HookProbe.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
// Bones run from the root of the limb to its tip. The rows of kLimbs share their index with
// goals_, so their order has to match the integer values of AvatarIKGoal and the numbers
// GoalOfHint returns.
struct Limb {
    HumanBone upper, middle, end;
    Vector3 defaultBend; // body space: elbows back, knees forward
};
const Limb kLimbs[4] = {
    {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, {0, 0, 1}},
    {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, {0, 0, 1}},
    {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, {0, -0.3f, -1}},
    {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, {0, -0.3f, -1}},
};
// A hint has no slot of its own; it is stored with the goal of the limb it bends, so LeftElbow
// gives 2, the row of the left hand.
int GoalOfHint(AvatarIKHint h) {
    switch (h) {
    case AvatarIKHint::LeftKnee:
        return 0;
    case AvatarIKHint::RightKnee:
        return 1;
    case AvatarIKHint::LeftElbow:
        return 2;
    case AvatarIKHint::RightElbow:
        return 3;
    }
    return 0;
}
} // namespace

// Only records the target. IKPass resets the goals before the callbacks and SolveIK reads them
// afterwards, so a value set from OnAnimatorIK takes effect, provided its weight is above 0.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    goals_[static_cast<int>(goal)].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    goals_[static_cast<int>(goal)].rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    goals_[static_cast<int>(goal)].positionWeight = Math::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    goals_[static_cast<int>(goal)].rotationWeight = Math::Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal)].position;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal)].rotation;
}
// IKPass clears the hint's weight but not this position, which carries over until it is set again.
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) {
    goals_[GoalOfHint(hint)].hint = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    goals_[GoalOfHint(hint)].hintWeight = Math::Clamp01(weight);
}
void Animator::SetLookAtPosition(const Vector3& position) {
    lookAtPosition_ = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAt_[0] = Math::Clamp01(weight);
    lookAt_[1] = Math::Clamp01(bodyWeight);
    lookAt_[2] = Math::Clamp01(headWeight);
    lookAt_[3] = Math::Clamp01(eyesWeight);
    lookAt_[4] = Math::Clamp01(clampWeight);
}

// Each layer with ikPass set gets its own reset, callbacks and solve, so a later layer starts from
// the pose the earlier one left on the bones.
void Animator::IKPass() {
    if (!controller_) return;
    unsigned generation = generation_;
    for (int l = 0; l < static_cast<int>(controller_->layers.size()); ++l) {
        if (!controller_->layers[l].ikPass) continue;
        // Goals start from the animated pose with no weight; the callbacks decide what to pull.
        for (int g = 0; g < 4; ++g) {
            IKGoal& goal = goals_[g];
            Transform* end = bones_[static_cast<int>(kLimbs[g].end)];
            goal.positionWeight = goal.rotationWeight = goal.hintWeight = 0;
            if (end) {
                goal.position = end->position();
                goal.rotation = end->rotation();
            }
        }
        lookAt_[0] = 0;
        inIKPass_ = true;
        const auto& comps = gameObject().components();
        // Index and size are read afresh each round, so the loop copes with a callback that adds
        // components.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c == this || c->destroying() || !c->isActiveAndEnabled() || !OverridesAnimatorIK(*c))
                continue;
            c->OnAnimatorIK(l);
            // A callback can change generation_; the pass then ends before it touches controller_
            // or the bones again.
            if (generation != generation_) return;
        }
        inIKPass_ = false;
        SolveIK();
    }
}

void Animator::SolveIK() {
    Transform& body = transform();
    // Look-at first: the arms hang from the chest and should follow it.
    if (lookAt_[0] > 0) {
        // Clamp weight 0 allows 180 degrees, 0.5 allows 90 and 1 allows none.
        float maxDegrees = 180.f * (1.f - lookAt_[4]);
        const HumanBone chain[] = {HumanBone::Spine, HumanBone::Chest, HumanBone::Head};
        // The body weight is split 40 to 60 between spine and chest: body 0.5 and head 1 give 0.2,
        // 0.3 and 1, each then scaled by the overall weight. Going from spine to head lets each
        // bone build on the turns made before it.
        const float share[] = {0.4f * lookAt_[1], 0.6f * lookAt_[1], lookAt_[2]};
        for (int i = 0; i < 3; ++i) {
            Transform* bone = bones_[static_cast<int>(chain[i])];
            if (!bone) continue;
            Vector3 forwardInBone = boneForward_[static_cast<int>(chain[i])] * Math::Forward;
            RotateBoneToward(*bone, forwardInBone, lookAtPosition_, lookAt_[0] * share[i], maxDegrees);
        }
    }
    for (int g = 0; g < 4; ++g) {
        const IKGoal& goal = goals_[g];
        const Limb& limb = kLimbs[g];
        Transform* upper = bones_[static_cast<int>(limb.upper)];
        Transform* middle = bones_[static_cast<int>(limb.middle)];
        Transform* end = bones_[static_cast<int>(limb.end)];
        if (!upper || !middle || !end) continue;
        if (goal.positionWeight > 0) {
            // The default hint sits off the middle joint along the limb's natural bend, half a
            // unit forward for a knee, and turns with the body. hintWeight slides from there to
            // the hint that was set, which has no effect at 0.
            Vector3 defaultHint = middle->position() + body.rotation() * limb.defaultBend * 0.5f;
            Vector3 hint = defaultHint + (goal.hint - defaultHint) * goal.hintWeight;
            SolveTwoBoneIK(*upper, *middle, *end, goal.position, hint, goal.positionWeight);
        }
        // Comes after the limb solve, which turns the parent bones and would carry an earlier end
        // rotation along.
        if (goal.rotationWeight > 0)
            end->SetRotation(Math::Slerp(end->rotation(), goal.rotation, goal.rotationWeight));
    }
}

} // namespace Engine
