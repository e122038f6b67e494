/*
 * Puts the explosion and the three projectile classes into the engine's component registry, so it
 * has to run before scene data that uses them is loaded.
 */
#include "combat/CombatTypes.h"

#include "combat/BallisticProjectile.h"
#include "combat/Explosion.h"
#include "combat/HomingProjectile.h"
#include "combat/RangeWeaponProjectile.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterCombatTypes() {
    Engine::ComponentType::Register<Weapons::Explosion>();
    Engine::ComponentType::Register<Weapons::BallisticProjectile>();
    Engine::ComponentType::Register<Weapons::HomingProjectile>();
    Engine::ComponentType::Register<Weapons::RangeWeaponProjectile>();
}

} // namespace Game
