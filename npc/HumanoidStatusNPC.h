#pragma once
// The damageable status of a humanoid NPC. For now what explosions call: whether it may fall as a ragdoll,
// and the fall itself; the status comes with the NPCs.
#include "character/body/HitEntity.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class HumanoidStatusNPC : public HitEntity {
    VANTAGE_COMPONENT("HumanoidStatusNPC")
public:
    bool Ragdollable = true;

    virtual void ReplaceOnRagdoll(bool /*canWakeUp*/, const Engine::Vector3& /*forceVector*/, bool /*isDrowning*/) {}

    template <class B> static void Describe(B& t) {
        HitEntity::Describe(t);
        t.Field("Ragdollable", &HumanoidStatusNPC::Ragdollable);
    }
};

} // namespace Game
