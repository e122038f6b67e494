#pragma once
// Keeps one NPC alive at its place: when the NPC it keeps is gone (back in the pool), a new one is taken
// after the respawn delay, made calm (Simple) and, for a guarding respawner, set aiming at once.
#include <optional>

#include "core/timing/SlowUpdateProc.h"
#include "engine/scene/Event.h"
#include "world/ObjectRespawnerBase.h"

namespace Game {

class ObjectRespawnerNPC : public ObjectRespawnerBase {
    VANTAGE_COMPONENT("ObjectRespawnerNPC")
public:
    static constexpr float CheckPeriod = 1.f;

    bool GuardNpc = false;
    // Seconds between losing the NPC and taking the next.
    float RespawnDelay = 10.f;
    Engine::Event<Engine::SceneObject*> OnObjectSpawnEvent;

    Engine::SceneObject* GetControlledObject() const override;
    // Takes the NPC now when none is kept; returns it.
    Engine::SceneObject* Spawn();
    void SlowUpdate();

    void OnCreate() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        ObjectRespawnerBase::Describe(t);
        t.Field("GuardNpc", &ObjectRespawnerNPC::GuardNpc);
        t.Field("RespawnDelay", &ObjectRespawnerNPC::RespawnDelay);
    }

private:
    std::optional<SlowUpdateProc> slowUpdateProc;
    float missingFor = 0.f;
    bool spawnedOnce = false;
};

} // namespace Game
