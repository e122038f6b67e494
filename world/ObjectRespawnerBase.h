#pragma once
// The object respawner, for now only what the set-up tools read: the template it respawns.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class ObjectRespawnerBase : public Engine::Component {
    VANTAGE_COMPONENT("ObjectRespawnerBase")
public:
    Engine::Ref<Engine::SceneObject> ObjectPrefab;

    template <class B> static void Describe(B& t) {
        t.Field("ObjectPrefab", &ObjectRespawnerBase::ObjectPrefab);
    }
};

} // namespace Game
