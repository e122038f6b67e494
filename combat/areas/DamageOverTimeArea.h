#pragma once
// A growing area that hurts every damageable thing inside it once per period, on behalf of whoever set it
// off. A body counts once however many of its parts are inside.
#include <vector>

#include "character/body/DamageType.h"
#include "combat/areas/EffectArea.h"

namespace Game {

class DamageOverTimeArea : public EffectGrowingArea {
    VANTAGE_COMPONENT("DamageOverTimeArea")
public:
    float TicPeriod = 1.f;
    float DamagePerTic = 100.f;
    Game::DamageType DamageType = Game::DamageType::Instant;
    std::vector<Engine::Ref<HitEntity>> affectedHitEntities;
    std::vector<Engine::Ref<HitEntity>> ignoreHitEntities;
    float lastTicTime = 0.f;

    using EffectArea::SetIgnorable;
    void SetIgnorable(const std::vector<HitEntity*>& entities);
    void HitThemAll();
    void UpdateAffectedHitEntities();
    void UpdateAffectedHitEntities(HitEntity* entity, bool remove);
    void UpdateAffectedHitEntities(const std::vector<HitEntity*>& entities, bool remove);

    void Activate() override;
    void Deactivate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    template <class B> static void Describe(B& t) {
        DescribeGrowingArea(t);
        t.Field("TicPeriod", &DamageOverTimeArea::TicPeriod);
        t.Field("DamagePerTic", &DamageOverTimeArea::DamagePerTic);
        t.Field("DamageType", &DamageOverTimeArea::DamageType);
        t.Field("ignoreHitEntities", &DamageOverTimeArea::ignoreHitEntities);
    }

protected:
    void StartEffect() override {}
};

} // namespace Game
