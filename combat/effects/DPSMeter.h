#pragma once
// A target for measuring damage output: it takes no damage, sums what it is dealt from the first hit on,
// and logs the total and the damage per second at the end of every window.
#include "character/body/HitEntity.h"

namespace Game {

class DPSMeter : public HitEntity {
    VANTAGE_COMPONENT("DPSMeter")
public:
    // Seconds per window.
    float time = 10.f;
    float curDmg = 0.f;
    float timer = 0.f;
    bool TimerStarted = false;

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f, bool isCritical = false) override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("time", &DPSMeter::time);
    }
};

} // namespace Game
