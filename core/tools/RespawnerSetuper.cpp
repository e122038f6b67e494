/*
 * Collects the objects that carry respawners, instantiates a template under each one, and empties
 * them again. The Holders list links the three steps. SetUpResolver does not look at existing
 * children, so a second run adds a second copy unless ClearResolver ran in between.
 */
#include "core/tools/RespawnerSetuper.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "world/ObjectRespawnerBase.h"

namespace Game {

void RespawnerSetuper::FindRespawnersResolver() {
    Holders.clear();
    for (ObjectRespawnerBase* r : scene().FindObjectsOfType<ObjectRespawnerBase>(true))
        Holders.emplace_back(&r->gameObject());
}

void RespawnerSetuper::SetUpResolver() {
    for (const auto& ref : Holders) {
        Engine::SceneObject* holder = ref.get();
        if (!holder) continue;
        const Engine::SceneObject* prefab = Prefab.get();
        // The respawner's own ObjectPrefab wins over the shared Prefab.
        if (auto* respawner = holder->GetComponent<ObjectRespawnerBase>();
            respawner && respawner->ObjectPrefab)
            prefab = respawner->ObjectPrefab.get();
        if (!prefab) continue;
        Engine::Transform& at = holder->transform();
        Engine::Instantiate(scene(), *prefab, at.position(), at.rotation(), &at);
    }
}

void RespawnerSetuper::ClearResolver() {
    for (const auto& ref : Holders) {
        Engine::SceneObject* holder = ref.get();
        if (!holder) continue;
        // Child 0 is taken each time because immediate destruction shifts the rest down. Children
        // that were there before set-up go too.
        while (holder->transform().childCount() > 0)
            scene().DestroyImmediate(&holder->transform().GetChild(0)->gameObject());
    }
}

} // namespace Game
