#pragma once
// What a damageable entity needs of the visual-effects manager: showing the effect where a hit lands.
// The manager registers itself here while it lives.
#include <string>

#include "engine/math/Math.h"

namespace Game::Weapons {

class IHitEffectEmitter {
public:
    virtual ~IHitEffectEmitter() = default;
    // Nothing for the key "None"; otherwise the effect at position, facing against direction.
    virtual void EmitHitEffect(const std::string& effectKey, const Engine::Vector3& position,
                               const Engine::Vector3& direction, bool isCritical) = 0;

    static IHitEffectEmitter* Instance() { return instance_; }
    static void SetInstance(IHitEffectEmitter* emitter) { instance_ = emitter; }
    static void ClearInstance(IHitEffectEmitter* emitter) {
        if (instance_ == emitter) instance_ = nullptr;
    }

private:
    static inline IHitEffectEmitter* instance_ = nullptr;
};

} // namespace Game::Weapons
