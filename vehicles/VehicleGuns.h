#pragma once
// What the guns a vehicle carries do alike, whichever vehicle holds them: they hang at their mount and
// their hits count as bullets of whoever fires them.
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {
class RangedWeapon;
class RangeWeaponProjectile;
class Weapon;
} // namespace Game::Weapons

namespace Game::Vehicle {

// At the mount's origin, turned with it.
void MountGun(Engine::SceneObject& weapon, Engine::Transform& mount);

// A gun's damage event: the victim takes the gun's damage as a bullet from the owner.
void InflictBulletHit(Weapons::Weapon& weapon, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPos,
                      const Engine::Vector3& hitVector, float defenceReduction);

} // namespace Game::Vehicle
