#pragma once
// The damageable status every NPC carries on its root object. For now what the entity registry and the
// aim casts ask of it: that it is an NPC's status, and that taking it from the pool sets it up again.
// Alarms, collisions and its death come with the NPCs.
#include "character/body/HitEntity.h"
#include "core/pool/IInitable.h"

namespace Game {

class BaseStatusNPC : public HitEntity, public IInitable {
    VANTAGE_COMPONENT("BaseStatusNPC")
public:
    void Init() override { Initialization(true); }
    void DeInit() override {}

    template <class B> static void Describe(B& t) { HitEntity::Describe(t); }
};

} // namespace Game
