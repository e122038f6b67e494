#pragma once
// A body part that passes its hits on to the entity that really takes them, multiplied by the part's
// weight; a hit counts as critical exactly when the part multiplies it up.
#include "character/body/HitEntity.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class BodyPartDamageReciever : public HitEntity {
    VANTAGE_COMPONENT("BodyPartDamageReciever")
public:
    Engine::Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1.f;

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction = 0.f, bool isCritical = false) override {
        (void)isCritical;
        HitEntity* target = RerouteEntity.get();
        if (!target) return;
        const float m = damageType == DamageType::MeleeHit ? 1.f : DamageCounter;
        target->OnHit(damageType, owner, damage * m, hitPos, hitVector, defenceReduction, m > 1.f);
    }

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("RerouteEntity", &BodyPartDamageReciever::RerouteEntity);
        t.Field("DamageCounter", &BodyPartDamageReciever::DamageCounter);
    }
};

} // namespace Game
