// What the weapon model gives so far: its kind and pace. Guns' ammunition, states and shots, and blows,
// come with the weapons; until then an NPC's gun never runs dry and never fires.
#include "npc/smart/NpcWeaponAccess.h"

#include "combat/Weapon.h"

namespace Game::NpcWeapons {

Weapons::WeaponArchetype Archetype(const Weapon& weapon) { return weapon.Archetype(); }
bool IsRanged(const Weapon& weapon) { return Archetype(weapon) == Weapons::WeaponArchetype::Ranged; }
bool IsMelee(const Weapon& weapon) { return Archetype(weapon) == Weapons::WeaponArchetype::Melee; }
Weapons::RangedWeaponType RangedType(const Weapon&) { return Weapons::RangedWeaponType::Pistol; }
int WeaponKind(const Weapon&) { return 0; }
int AmmoCount(const Weapon&) { return 1; }
Weapons::AmmoTypes AmmoType(const Weapon&) { return Weapons::AmmoTypes::None; }
bool IsRecharging(const Weapon&) { return false; }
int ReserveOutOfCartridge(const Weapon&) { return 0; }
void SetReserveOutOfCartridge(Weapon&, int) {}
float FireDistanceNPC(const Weapon& weapon) { return weapon.AttackDistance; }
RangedAttackState RangedState(Weapon&) { return RangedAttackState::Idle; }
Weapons::MeleeWeaponType MeleeType(const Weapon&) { return Weapons::MeleeWeaponType::Hand; }
MeleeAttackState MeleeState(Weapon&) { return MeleeAttackState::Idle; }
bool IsOnCooldown(const Weapon&) { return false; }
float Damage(const Weapon&) { return 0.f; }
DamageType WeaponDamageType(const Weapon&) { return DamageType::Bullet; }

void Init(Weapon&) {}
void DeInit(Weapon&) {}
void Bind(Weapon&, const Handlers&) {}
void Unbind(Weapon&) {}
void AttackVictim(Weapon&, HitEntity*, HitEntity*) {}
void MeleeAttack(Weapon&, int) {}
void ReloadIfEmpty(Weapon&) {}
void PlayAttackSound(const Weapon&, Engine::AudioSource*) {}
void PlayRechargeSound(const Weapon&, Engine::AudioSource*) {}

} // namespace Game::NpcWeapons
