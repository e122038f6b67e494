/*
 * Caches the animator and the animation controller at start, then uses both on every IK pass to
 * steer the left arm.
 */
#include "character/ik/ShootinIKHandler.h"

#include "character/animation/AnimationController.h"

namespace Game {

void ShootinIKHandler::OnStart() {
    anim = GetComponent<Engine::Animator>();
    animationController = GetComponent<AnimationController>();
}

void ShootinIKHandler::OnAnimatorIK(int) {
    Engine::Animator* a = anim.get();
    const AnimationController* controller = animationController.get();
    // Leaving here sets no weight or goal in this pass, so aiming and the switch are checked
    // afresh each time.
    if (!a || !DoIKAnimation || !controller || !controller->IsAming()) return;
    if (const Engine::SceneObject* target = leftIKHandTarget.get()) {
        a->SetIKPositionWeight(Engine::AvatarIKGoal::LeftHand, ikWeightHand);
        a->SetIKPosition(Engine::AvatarIKGoal::LeftHand, target->transform().position());
        // The hand's turn is left to the animation: no rotation weight here.
        a->SetIKRotation(Engine::AvatarIKGoal::LeftHand, target->transform().rotation());
    }
    // Independent of the hand target: either reference may be empty and the other still applies.
    if (const Engine::SceneObject* hint = leftIKHandHint.get()) {
        a->SetIKHintPositionWeight(Engine::AvatarIKHint::LeftElbow, ikWeightElbow);
        a->SetIKHintPosition(Engine::AvatarIKHint::LeftElbow, hint->transform().position());
    }
}

} // namespace Game
