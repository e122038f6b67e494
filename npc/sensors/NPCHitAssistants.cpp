#include "npc/sensors/NPCHitAssistants.h"

#include "combat/Weapon.h"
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
    if (!smart || !smart->WeaponController) return nullptr;
    weaponController = smart->WeaponController.get();
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(
            smart, PoolEvent(this, [this](Engine::SceneObject& o) { Forget(o); }));
    return weaponController.get();
}

void NPCShootingAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (SmartHumanoidWeaponController* weapons = link.Find(animator))
        if (const Weapons::Weapon* weapon = weapons->CurrentWeapon(); weapon && weapon->AttackDelay > 0.f)
            animator.SetFloat(ShootSpeedParameter, 1.f / weapon->AttackDelay);
    shooted = false;
}

void NPCShootingAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    if (!shooted) {
        if (SmartHumanoidWeaponController* weapons = link.Known()) weapons->AttackWithWeapon();
        shooted = true;
    }
    if (state.normalizedTime > RearmNormalizedTime) shooted = false;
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
    hitted = true;
}

void ForceGetOutReset::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int) {
    if (state.normalizedTime > ResetNormalizedTime && !reseted) {
        animator.SetBool("ForceGet", false);
        reseted = true;
    }
}

} // namespace Game
