/*
 * Connects animator states to the weapons of the smart controller an NPC is running. On entry the
 * shooting and melee assistants look the weapons up through their link; their updates use only
 * what the link still holds, so once the pool event empties it they do nothing until a later entry
 * finds weapons again. The last behaviour uses no weapons and just clears an animator flag late in
 * its state.
 */
#include "npc/sensors/NPCHitAssistants.h"

#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "npc/BaseNPC.h"
#include "npc/smart/SmartHumanoidController.h"
#include "npc/smart/SmartHumanoidWeaponController.h"

namespace Game {

SmartHumanoidWeaponController* NPCWeaponControllerLink::Find(Engine::Animator& animator) {
    if (weaponController) return weaponController.get();
    const BaseNPC* npc = animator.GetComponent<BaseNPC>();
    auto* smart = npc ? dynamic_cast<SmartHumanoidController*>(npc->CurrentController()) : nullptr;
    // A failed lookup is not remembered, so the next state entry tries again.
    if (!smart || !smart->WeaponController) return nullptr;
    weaponController = smart->WeaponController.get();
    // The event hangs on the controller, not on its weapons: the controller's return to the pool
    // is what empties the link.
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(
            smart, PoolEvent(this, [this](Engine::SceneObject& o) { Forget(o); }));
    return weaponController.get();
}

void NPCShootingAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    SmartHumanoidWeaponController* weapons = link.Find(animator);
    BeginPass(animator, weapons ? weapons->CurrentWeapon() : nullptr);
}

void NPCShootingAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    StepPass(state, [this] {
        if (SmartHumanoidWeaponController* weapons = link.Known()) weapons->AttackWithWeapon();
    });
}

void NPCMeleeHitAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    link.Find(animator);
    meleeAttackState = animator.GetInt("Melee");
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (hitted) return;
    SmartHumanoidWeaponController* weapons = link.Known();
    if (!weapons) return;
    weapons->MeleeWeaponAttack(meleeAttackState);
    // Set only after a strike was passed on; an update that finds no weapons leaves the entry's
    // strike unspent.
    hitted = true;
}

void ForceGetOutReset::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int) {
    if (state.normalizedTime > ResetNormalizedTime && !reseted) {
        animator.SetBool("ForceGet", false);
        reseted = true;
    }
}

} // namespace Game
