/*
 * Starts a shooting pass: the speed parameter becomes the inverse of the attack delay, so 0.25
 * gives 4.
 */
#include "character/interaction/PacedShootingBehaviour.h"

#include "combat/Weapon.h"
#include "engine/animation/Animator.h"

namespace Game {

void PacedShootingBehaviour::BeginPass(Engine::Animator& animator, const Weapons::Weapon* weapon) {
    if (weapon && weapon->AttackDelay > 0.f) animator.SetFloat(ShootSpeedParameter, 1.f / weapon->AttackDelay);
    shooted = false;
}

} // namespace Game
