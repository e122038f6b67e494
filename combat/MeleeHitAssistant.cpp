/*
 * Turns one entry into an animator state into one MeleeWeaponAttack call. previousInteger is the
 * latch between the two callbacks: entering sets it to 0, the first update sets it to 1, and later
 * updates return early.
 */
#include "combat/MeleeHitAssistant.h"

#include "combat/WeaponController.h"
#include "core/utils/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

void MeleeHitAssistant::WeaponControllerInitialize(Engine::Animator& animator) {
    // The result is cached. While it is missing, entering the state and its first update both look
    // again, and the attack is skipped if neither finds it.
    weaponController = animator.GetComponent<WeaponController>();
    if (!weaponController && GameManager::ShowDebugs)
        Engine::Log::Error("Can't find WeaponController", animator.gameObject().name());
}

void MeleeHitAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    previousInteger = 0;
    meleeAttackState = animator.GetInt(MeleeParameter);
    if (!weaponController) WeaponControllerInitialize(animator);
}

void MeleeHitAssistant::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (previousInteger != 0) return;
    previousInteger = 1;
    if (!weaponController) WeaponControllerInitialize(animator);
    if (WeaponController* weapons = weaponController.get()) weapons->MeleeWeaponAttack(meleeAttackState);
}

} // namespace Game::Weapons
