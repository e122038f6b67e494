#include "character/interaction/ShootingAssistant.h"

#include "combat/WeaponController.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void ShootingAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!weaponController) weaponController = animator.GetComponent<WeaponController>();
    WeaponController* weapons = weaponController.get();
    if (!weapons) {
        Engine::Log::Error("Can't find WeaponController", animator.gameObject().name());
        return;
    }
    // Without a paced weapon in hand the state keeps its own speed.
    if (const Weapons::Weapon* weapon = weapons->CurrentWeapon.get(); weapon && weapon->AttackDelay > 0.f)
        animator.SetFloat(ShootSpeedParameter, 1.f / weapon->AttackDelay);
    shooted = false;
}

void ShootingAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    WeaponController* weapons = weaponController.get();
    if (!weapons) return;
    if (!shooted) {
        weapons->AttackWithWeapon();
        shooted = true;
    }
    if (state.normalizedTime > RearmNormalizedTime) shooted = false;
}

} // namespace Game
