#pragma once
// The object respawner, for now what the set-up tools and the garage use: the template it respawns, the
// object it keeps, and a new template to respawn from. The spawning itself comes with the respawners.
#include "core/pool/PoolManager.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class ObjectRespawnerBase : public Engine::Component {
    VANTAGE_COMPONENT("ObjectRespawnerBase")
public:
    Engine::Ref<Engine::SceneObject> ObjectPrefab;

    // The object it keeps now; none before the first spawn or after it was given back.
    virtual Engine::SceneObject* GetControlledObject() const { return controlledObject.get(); }
    void SetControlledObject(Engine::SceneObject* object) { controlledObject = object; }
    bool SpawnDue() const { return spawnDue; }

    // Ignored without a template; with instantReturn the current object goes back to the pool first.
    virtual void SetNewObject(Engine::SceneObject* prefab, bool instantReturn) {
        if (!prefab) return;
        if (instantReturn)
            if (Engine::SceneObject* current = controlledObject.get(); current && PoolManager::InstanceExists()) {
                PoolManager::Instance().ReturnToPool(current);
                controlledObject = nullptr;
            }
        ObjectPrefab = prefab;
        spawnDue = true;
    }

    template <class B> static void Describe(B& t) {
        t.Field("ObjectPrefab", &ObjectRespawnerBase::ObjectPrefab);
    }

private:
    Engine::Ref<Engine::SceneObject> controlledObject;
    bool spawnDue = false;
};

} // namespace Game
