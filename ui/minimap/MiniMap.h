#pragma once
// The minimap. For now only the object it follows; the map itself comes with the minimap work.
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class MiniMap : public Engine::Component {
    VANTAGE_COMPONENT("MiniMap")
public:
    Engine::Ref<Engine::SceneObject> Target;
    // The player's own mark on the map; the cheats' teleport goes there.
    Engine::Ref<Engine::SceneObject> UserMark;

    ~MiniMap() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered minimap, else the scene's one; may be none.
    static MiniMap* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<MiniMap>();
        return instance_;
    }

    void SetTarget(Engine::SceneObject* newTarget) { Target = newTarget; }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B& t) {
        t.Field("Target", &MiniMap::Target);
        t.Field("UserMark", &MiniMap::UserMark);
    }

private:
    static inline MiniMap* instance_ = nullptr;
};

} // namespace Game
