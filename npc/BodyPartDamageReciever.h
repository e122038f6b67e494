#pragma once
// A damageable collider of an NPC's body part that passes its hits on to the whole NPC. For now what
// explosions and homing projectiles read: the entity the hits go to; the part's own handling comes with
// the NPCs.
#include "character/body/HitEntity.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class BodyPartDamageReciever : public HitEntity {
    VANTAGE_COMPONENT("BodyPartDamageReciever")
public:
    Engine::Ref<HitEntity> RerouteEntity;

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("RerouteEntity", &BodyPartDamageReciever::RerouteEntity);
    }
};

} // namespace Game
