/*
 * Registers the effect manager, eight effects and the underwater view as component types.
 */
#include "camera/effects/CameraEffectTypes.h"

#include "camera/effects/EffectManager.h"
#include "camera/effects/UnderwaterEffect.h"

namespace Game {

void RegisterCameraEffectTypes() {
    using Engine::ComponentType;
    ComponentType::Register<EffectManager>();
    ComponentType::Register<SprintShake>();
    ComponentType::Register<Earthquake>();
    ComponentType::Register<Yes>();
    ComponentType::Register<No>();
    ComponentType::Register<Stomp>();
    // Fall has no value in CameraEffects::Type, so EffectManager can make it only through the
    // template Create.
    ComponentType::Register<Fall>();
    ComponentType::Register<FireKick>();
    ComponentType::Register<ExplosionCFX>();
    ComponentType::Register<UnderwaterEffect>();
}

} // namespace Game
