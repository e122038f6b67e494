/*
 * Turns an effect kind chosen at run time into the matching Create<T>() call, so asking twice for
 * one kind gives the same effect.
 */
#include "camera/effects/EffectManager.h"

namespace Game {

CameraEffect* EffectManager::Create(CameraEffects::Type type) {
    using T = CameraEffects::Type;
    switch (type) {
    case T::Explosion: return Create<ExplosionCFX>();
    case T::Stomp: return Create<Stomp>();
    case T::Earthquake: return Create<Earthquake>();
    case T::Yes: return Create<Yes>();
    case T::No: return Create<No>();
    case T::FireKick: return Create<FireKick>();
    case T::SprintShake: return Create<SprintShake>();
    }
    return nullptr;
}

} // namespace Game
