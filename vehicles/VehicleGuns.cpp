/*
 * Places a gun at its mount and turns its hits into bullet damage.
 */
#include "vehicles/VehicleGuns.h"

#include "character/body/HitEntity.h"
#include "combat/Weapon.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

void MountGun(Engine::SceneObject& weapon, Engine::Transform& mount) {
    // The local pose is cleared after parenting, since it is measured from the parent.
    weapon.transform().SetParent(&mount, false);
    weapon.transform().SetLocalPosition(Engine::Vector3(0.f));
    weapon.transform().SetLocalRotation(Engine::Math::Identity());
}

void InflictBulletHit(Weapons::Weapon& weapon, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPos,
                      const Engine::Vector3& hitVector, float defenceReduction) {
    // A shot that struck something without a damageable entity does nothing.
    if (victim) victim->OnHit(DamageType::Bullet, owner, weapon.Damage, hitPos, hitVector, defenceReduction, false);
}

} // namespace Game::Vehicle
