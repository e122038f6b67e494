#pragma once
// Beams from both eyes: one shot, one damage cast, and the tracer, flash and jagged line drawn again
// from the second eye.
#include "combat/RangedWeapon.h"

namespace Game::Weapons {

class FireEyes : public RangedWeapon {
    VANTAGE_COMPONENT("FireEyes")
public:
    Engine::Ref<Engine::SceneObject> SecondMuzzle;

    void PlayVisualEffects(const Engine::Vector3& dir, const CastResult& castResult) override;

    template <class B> static void Describe(B& t) {
        RangedWeapon::Describe(t);
        t.Field("SecondMuzzle", &FireEyes::SecondMuzzle);
    }
};

} // namespace Game::Weapons
