// What the weapon in hand can do, as the animation controller and the hero ask for it.
#include "character/body/Human.h"

namespace Game {

using Weapons::WeaponArchetype;

// Without a weapon holder the attack calls do nothing.
void Human::Attack() {
    if (Weapons::IWeaponHolder* w = WeaponController()) w->Attack();
}

void Human::Attack(HitEntity* entity) {
    if (Weapons::IWeaponHolder* w = WeaponController()) w->Attack(entity);
}

void Human::Attack(const Engine::Vector3& direction) {
    if (Weapons::IWeaponHolder* w = WeaponController()) w->Attack(direction);
}

// A body without a weapon holder counts as a melee fighter.
WeaponArchetype Human::GetWeaponType() const {
    const Weapons::IWeaponHolder* w = WeaponController();
    return w ? w->CurrentArchetype() : WeaponArchetype::Melee;
}

Weapons::RangedWeaponType Human::GetRangedWeaponType() const {
    const Weapons::IWeaponHolder* w = WeaponController();
    return w && w->CurrentArchetype() == WeaponArchetype::Ranged ? w->CurrentRangedType()
                                                                 : Weapons::RangedWeaponType::None;
}

// False means either that there is no holder or that the holder didn't activate such a weapon.
bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    Weapons::IWeaponHolder* w = WeaponController();
    return w && w->ActivateWeaponByType(archetype);
}

// Only a ranged weapon with no ammo left gives false; a melee weapon, or no holder at all, never
// counts as out of ammo.
bool Human::CheckWeaponAmmoExist() const {
    const Weapons::IWeaponHolder* w = WeaponController();
    return !w || w->CurrentArchetype() != WeaponArchetype::Ranged || w->CurrentAmmoCount() > 0;
}

void Human::CheckReloadOnWakeUp() {
    if (Weapons::IWeaponHolder* w = WeaponController()) w->CheckReloadOnWakeUp();
}

// The snapshot is rebuilt from defaults at each call, so nothing lingers from the last one. The
// returned reference is to the member itself, and the next call overwrites what it shows.
const AttackState& Human::UpdateAttackState(bool attack) {
    AttackState& a = attackState;
    a = AttackState{};
    const Weapons::IWeaponHolder* w = WeaponController();
    const bool ranged = w && w->CurrentArchetype() == WeaponArchetype::Ranged;
    // Filled in before the early return, so the ranged type is known even when the body isn't
    // attacking.
    if (ranged) a.RangedWeaponType = w->CurrentRangedType();
    if (!attack || !w) return a;

    if (ranged) {
        // A ranged attacker aims in every state, such as while not yet ready to fire, but may
        // attack only in Shoot.
        a.Aim = true;
        a.RangedAttackState = w->CurrentRangedAttackState();
        a.CanAttack = a.RangedAttackState == RangedAttackState::Shoot;
    } else if (w->CurrentArchetype() == WeaponArchetype::Melee) {
        a.MeleeWeaponType = w->CurrentMeleeType();
        // On cooldown the body keeps aiming but stays idle, and CanAttack keeps its default.
        if (w->CurrentIsOnCooldown()) {
            a.MeleeAttackState = MeleeAttackState::Idle;
            a.Aim = true;
        } else {
            // None and Idle are passed on without raising either flag; any other melee state
            // raises both.
            a.MeleeAttackState = w->CurrentMeleeAttackState();
            if (a.MeleeAttackState != MeleeAttackState::None &&
                a.MeleeAttackState != MeleeAttackState::Idle) {
                a.CanAttack = true;
                a.Aim = true;
            }
        }
    }
    return a;
}

} // namespace Game
