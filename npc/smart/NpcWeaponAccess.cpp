/*
 * Lets callers question and use a weapon without knowing its concrete class. What only a gun or a
 * blade understands goes through a checked downcast: when it fails, a question returns a fallback
 * value and an action does nothing. The remaining calls go straight to the base weapon.
 */
#include "npc/smart/NpcWeaponAccess.h"

#include "combat/MeleeWeapon.h"
#include "combat/RangedWeapon.h"
#include "combat/Weapon.h"

namespace Game::NpcWeapons {

namespace {

// The pointer form of dynamic_cast gives null for another class instead of throwing, and the
// functions below rely on that null.
Weapons::RangedWeapon* Gun(Weapon& weapon) { return dynamic_cast<Weapons::RangedWeapon*>(&weapon); }
const Weapons::RangedWeapon* Gun(const Weapon& weapon) { return dynamic_cast<const Weapons::RangedWeapon*>(&weapon); }
Weapons::MeleeWeapon* Blade(Weapon& weapon) { return dynamic_cast<Weapons::MeleeWeapon*>(&weapon); }
const Weapons::MeleeWeapon* Blade(const Weapon& weapon) { return dynamic_cast<const Weapons::MeleeWeapon*>(&weapon); }

} // namespace

Weapons::WeaponArchetype Archetype(const Weapon& weapon) { return weapon.Archetype; }
// Both the archetype and the class must agree here, while IsMelee trusts the archetype alone: its
// yes does not promise that Blade will succeed.
bool IsRanged(const Weapon& weapon) { return Archetype(weapon) == Weapons::WeaponArchetype::Ranged && Gun(weapon); }
bool IsMelee(const Weapon& weapon) { return Archetype(weapon) == Weapons::WeaponArchetype::Melee; }

Weapons::RangedWeaponType RangedType(const Weapon& weapon) {
    const Weapons::RangedWeapon* gun = Gun(weapon);
    return gun ? gun->RangedWeaponType : Weapons::RangedWeaponType::None;
}

int WeaponKind(const Weapon& weapon) { return static_cast<int>(weapon.Type); }

int AmmoCount(const Weapon& weapon) {
    const Weapons::RangedWeapon* gun = Gun(weapon);
    if (!gun) return 0;
    // Endless ammunition reads as 1, enough to pass a test for more than zero but not a real
    // count. A finite gun with 7 rounds gives 7, an endless one 1, and a blade 0.
    return gun->IsFiniteAmmo ? gun->AmmoCount() : 1;
}

Weapons::AmmoTypes AmmoType(const Weapon& weapon) { return weapon.AmmoType; }

bool IsRecharging(const Weapon& weapon) {
    const Weapons::RangedWeapon* gun = Gun(weapon);
    return gun && gun->IsRecharging;
}

int ReserveOutOfCartridge(const Weapon& weapon) {
    const Weapons::RangedWeapon* gun = Gun(weapon);
    return gun ? gun->AmmoOutOfCartridgeCount : 0;
}

void SetReserveOutOfCartridge(Weapon& weapon, int amount) {
    if (Weapons::RangedWeapon* gun = Gun(weapon)) gun->AmmoOutOfCartridgeCount = amount;
}

float FireDistanceNPC(const Weapon& weapon) {
    const Weapons::RangedWeapon* gun = Gun(weapon);
    // Without a gun the base weapon's own reach stands in, so the distance is still usable for
    // melee.
    return gun ? gun->RangedFireDistanceNPC : weapon.AttackDistance;
}

RangedAttackState RangedState(Weapon& weapon) {
    Weapons::RangedWeapon* gun = Gun(weapon);
    return gun ? gun->GetRangedAttackState() : RangedAttackState::None;
}

Weapons::MeleeWeaponType MeleeType(const Weapon& weapon) {
    const Weapons::MeleeWeapon* blade = Blade(weapon);
    // Hand is also the answer for a weapon that is no blade, so it does not prove a bare-handed
    // one.
    return blade ? blade->MeleeType : Weapons::MeleeWeaponType::Hand;
}

MeleeAttackState MeleeState(Weapon& weapon) {
    Weapons::MeleeWeapon* blade = Blade(weapon);
    return blade ? blade->GetMeleeAttackState() : MeleeAttackState::None;
}

bool IsOnCooldown(const Weapon& weapon) { return weapon.IsOnCooldown(); }
float Damage(const Weapon& weapon) { return weapon.Damage; }
DamageType WeaponDamageType(const Weapon& weapon) { return weapon.WeaponDamageType; }

void Init(Weapon& weapon) { weapon.Init(); }
void DeInit(Weapon& weapon) { weapon.DeInit(); }

// The handlers replace those set before, so a weapon serves one holder at a time. The recharge
// handler is dropped when the weapon is not a gun.
void Bind(Weapon& weapon, const Handlers& handlers) {
    weapon.PerformAttackEvent = handlers.attacked;
    weapon.InflictDamageEvent = handlers.inflictDamage;
    if (Weapons::RangedWeapon* gun = Gun(weapon)) gun->RechargeStartedEvent = handlers.rechargeStarted;
}

// Clears the handlers whoever set them. Handlers that capture their holder must be cleared before
// that holder goes away.
void Unbind(Weapon& weapon) {
    weapon.PerformAttackEvent = nullptr;
    weapon.InflictDamageEvent = nullptr;
    if (Weapons::RangedWeapon* gun = Gun(weapon)) gun->RechargeStartedEvent = nullptr;
}

void AttackVictim(Weapon& weapon, HitEntity* owner, HitEntity* victim) { weapon.Attack(owner, victim); }

void MeleeAttack(Weapon& weapon, int attackState) {
    if (Weapons::MeleeWeapon* blade = Blade(weapon)) blade->MeleeAttack(attackState);
}

void ReloadIfEmpty(Weapon& weapon) {
    Weapons::RangedWeapon* gun = Gun(weapon);
    // A partly used cartridge is left as it is.
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void PlayAttackSound(const Weapon& weapon, Engine::AudioSource* source) { weapon.PlayAttackSound(source); }

void PlayRechargeSound(const Weapon& weapon, Engine::AudioSource* source) {
    if (const Weapons::RangedWeapon* gun = Gun(weapon)) gun->PlayRechargeSound(source);
}

} // namespace Game::NpcWeapons
