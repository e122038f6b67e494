/*
 * Runs the base weapon's effects first, then emits the second muzzle's with the same direction and
 * ray length, so no second cast is needed. Without a second muzzle or an effects manager, only the
 * base call runs.
 */
#include "combat/special/FireEyes.h"

#include "character/interaction/TargetManager.h"
#include "combat/effects/VisualEffectsManager.h"

namespace Game::Weapons {

void FireEyes::PlayVisualEffects(const Engine::Vector3& dir, const CastResult& castResult) {
    RangedWeapon::PlayVisualEffects(dir, castResult);
    Engine::SceneObject* second = SecondMuzzle.get();
    VisualEffectsManager* effects = VisualEffectsManager::Instance();
    if (!second || !effects) return;
    Engine::Transform& muzzle = second->transform();
    effects->EmitTracerEffect(TracerType, muzzle.position(), dir, castResult.RayLength);
    effects->EmitParentedEffect(MuzzleFireType, muzzle);
    effects->PlayLinedEffect(LinedTracer, muzzle, dir, castResult.RayLength);
}

} // namespace Game::Weapons
