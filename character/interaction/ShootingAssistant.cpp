/*
 * Turns a shooting state of the animator into weapon attacks: entering it finds the
 * WeaponController and begins a pass with the current weapon, and each update steps that pass,
 * handing it the attack to run.
 */
#include "character/interaction/ShootingAssistant.h"

#include "combat/WeaponController.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void ShootingAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Kept after the first successful lookup; a failed one is tried again on the next entry.
    if (!weaponController) weaponController = animator.GetComponent<WeaponController>();
    WeaponController* weapons = weaponController.get();
    if (!weapons) {
        Engine::Log::Error("Can't find WeaponController", animator.gameObject().name());
        return;
    }
    BeginPass(animator, weapons->CurrentWeapon.get());
}

void ShootingAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    WeaponController* weapons = weaponController.get();
    if (!weapons) return;
    StepPass(state, [weapons] { weapons->AttackWithWeapon(); });
}

} // namespace Game
