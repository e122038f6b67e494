#pragma once
// Everything the NPCs ask of a weapon, in one place: its kind, ammunition, state and attacks, and the
// handlers its holder gives it. The NPC weapon driver, the weapon case and the waiting controller go
// through here.
#include <functional>

#include "character/body/DamageType.h"
#include "character/body/HumanAttackState.h"
#include "combat/WeaponTypes.h"
#include "engine/math/Math.h"

namespace Engine {
class AudioSource;
}

namespace Game {
class HitEntity;
}

namespace Game::Weapons {
class Weapon;
}

namespace Game::NpcWeapons {

using Weapons::Weapon;

struct Handlers {
    std::function<void(Weapon&)> attacked;
    std::function<void(Weapon&, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPos,
                       const Engine::Vector3& hitVector, float defenceReduction)>
        inflictDamage;
    std::function<void(Weapon&)> rechargeStarted;
};

Weapons::WeaponArchetype Archetype(const Weapon& weapon);
bool IsRanged(const Weapon& weapon);
bool IsMelee(const Weapon& weapon);
Weapons::RangedWeaponType RangedType(const Weapon& weapon);
// The weapon's slot kind (pistol, rifle, ...), as the waiting poses name it.
int WeaponKind(const Weapon& weapon);
int AmmoCount(const Weapon& weapon);
Weapons::AmmoTypes AmmoType(const Weapon& weapon);
bool IsRecharging(const Weapon& weapon);
int ReserveOutOfCartridge(const Weapon& weapon);
void SetReserveOutOfCartridge(Weapon& weapon, int amount);
float FireDistanceNPC(const Weapon& weapon);
RangedAttackState RangedState(Weapon& weapon);
Weapons::MeleeWeaponType MeleeType(const Weapon& weapon);
MeleeAttackState MeleeState(Weapon& weapon);
bool IsOnCooldown(const Weapon& weapon);
float Damage(const Weapon& weapon);
DamageType WeaponDamageType(const Weapon& weapon);

void Init(Weapon& weapon);
void DeInit(Weapon& weapon);
void Bind(Weapon& weapon, const Handlers& handlers);
void Unbind(Weapon& weapon);
void AttackVictim(Weapon& weapon, HitEntity* owner, HitEntity* victim);
void MeleeAttack(Weapon& weapon, int attackState);
// An empty cartridge is filled at once, without the reload's wait.
void ReloadIfEmpty(Weapon& weapon);
void PlayAttackSound(const Weapon& weapon, Engine::AudioSource* source);
void PlayRechargeSound(const Weapon& weapon, Engine::AudioSource* source);

} // namespace Game::NpcWeapons
