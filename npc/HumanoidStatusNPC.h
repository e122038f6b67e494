#pragma once
// The damageable status of a humanoid NPC, as far as explosions and a ragdoll episode ask it now: whether the
// NPC may fall as a ragdoll, the fall itself and how long its dead ragdoll stays. The NPC's own behaviour
// comes with the NPCs.
#include "engine/math/Math.h"
#include "npc/BaseStatusNPC.h"

namespace Game {

class HumanoidStatusNPC : public BaseStatusNPC {
    VANTAGE_COMPONENT("HumanoidStatusNPC")
public:
    bool Ragdollable = true;
    // Seconds a dead NPC's ragdoll stays before it goes back to the pool; 0 or less keeps it.
    float RagdollDestroyTime = 0.f;

    virtual void ReplaceOnRagdoll(bool /*canWakeUp*/, const Engine::Vector3& /*forceVector*/, bool /*isDrowning*/) {}

    template <class B> static void Describe(B& t) {
        BaseStatusNPC::Describe(t);
        t.Field("Ragdollable", &HumanoidStatusNPC::Ragdollable);
        t.Field("RagdollDestroyTime", &HumanoidStatusNPC::RagdollDestroyTime);
    }
};

} // namespace Game
