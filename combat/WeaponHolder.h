#pragma once
// What a humanoid body needs of its weapon controller: what is in hand, attacking with it and switching
// it. The weapon controller component implements this; the body finds it on its own object.
#include <string>

#include "character/body/HumanAttackState.h"
#include "combat/WeaponTypes.h"
#include "engine/math/Math.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

class IWeaponHolder {
public:
    virtual ~IWeaponHolder() = default;

    // The weapon in hand; None without one.
    virtual WeaponArchetype CurrentArchetype() const = 0;
    // The object name of the weapon in hand ("Fists" for the bare hands).
    virtual std::string CurrentWeaponName() const = 0;
    virtual bool CurrentIsOnCooldown() const = 0;
    // Ranged weapon in hand only; None / 0 / None otherwise.
    virtual RangedWeaponType CurrentRangedType() const = 0;
    virtual int CurrentAmmoCount() const = 0;
    virtual AmmoTypes CurrentAmmoType() const = 0;
    virtual RangedAttackState CurrentRangedAttackState() const = 0;
    // Melee weapon in hand only.
    virtual MeleeWeaponType CurrentMeleeType() const = 0;
    virtual MeleeAttackState CurrentMeleeAttackState() const = 0;

    virtual void Attack() = 0;
    virtual void Attack(HitEntity* target) = 0;
    virtual void Attack(const Engine::Vector3& direction) = 0;
    virtual bool ActivateWeaponByType(WeaponArchetype archetype) = 0;
    virtual void ActivateFists() = 0;
    virtual void CheckReloadOnWakeUp() = 0;
    // Hero only: the melee damage taken from the hero's stats.
    virtual void UpdatePlayerStats() {}
    virtual void HideWeapon() {}
    virtual void ShowWeapon() {}
    // The weapon in hand shoots the hero's stamina; its ammunition text follows the stamina then.
    virtual bool CurrentUsesEnergyAmmo() const { return false; }
    virtual void UpdateAmmoText() {}
    // Sideways (x) and upward (y) aim offset per metre of look distance of the weapon in hand.
    virtual Engine::Vector2 CurrentAimOffset() const { return {0.f, 0.f}; }
};

} // namespace Game::Weapons
