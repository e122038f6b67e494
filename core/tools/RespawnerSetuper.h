/*
 * Declares the placeholder tool's data and its three steps: find the holders, fill them, empty
 * them. Describe publishes the fields and the steps by name, which is how the tools panel gets its
 * buttons.
 */
#pragma once
// Authoring tool: puts a placeholder object under each respawner so the level shows what will appear.
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RespawnerSetuper : public Engine::Component {
    VANTAGE_COMPONENT("RespawnerSetuper")
public:
    // Fallback template, used for a holder whose respawner is absent or names no ObjectPrefab.
    // With neither set, the holder is skipped.
    Engine::Ref<Engine::SceneObject> Prefab;
    // Replaced as a whole by FindRespawnersResolver, so entries added by hand are lost when it
    // runs.
    std::vector<Engine::Ref<Engine::SceneObject>> Holders;
    bool FindRespawners = false;
    bool SetUp = false;
    bool Clear = false;

    void FindRespawnersResolver();
    void SetUpResolver();
    void ClearResolver();

    template <class B> static void Describe(B& t) {
        t.Field("Prefab", &RespawnerSetuper::Prefab);
        t.Field("Holders", &RespawnerSetuper::Holders);
        t.Field("FindRespawners", &RespawnerSetuper::FindRespawners);
        t.Field("SetUp", &RespawnerSetuper::SetUp);
        t.Field("Clear", &RespawnerSetuper::Clear);
        t.Operation("FindRespawnersResolver", &RespawnerSetuper::FindRespawnersResolver);
        t.Operation("SetUpResolver", &RespawnerSetuper::SetUpResolver);
        t.Operation("ClearResolver", &RespawnerSetuper::ClearResolver);
    }
};

} // namespace Game
