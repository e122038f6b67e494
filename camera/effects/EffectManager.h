#pragma once
// Registers the camera effects and makes each kind at most once on its own object.
#include <vector>

#include "camera/effects/CameraEffect.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class EffectManager : public Engine::Component {
    VANTAGE_COMPONENT("EffectManager")
public:
    std::vector<Engine::Ref<CameraEffect>> effects;

    ~EffectManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered manager, else the scene's one; may be none.
    static EffectManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<EffectManager>();
        return instance_;
    }

    void OnCreate() override {
        instance_ = this;
        effects.clear();
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    void Register(CameraEffect* effect) {
        if (effect) effects.emplace_back(effect);
    }

    // The one effect of that kind on this object; a new one is registered and initialised.
    template <class T> T* Create() {
        if (T* existing = GetComponent<T>()) return existing;
        T* effect = gameObject().AddComponent<T>();
        Register(effect);
        effect->Init();
        return effect;
    }

    void StopAll() {
        for (const Engine::Ref<CameraEffect>& e : effects)
            if (CameraEffect* effect = e.get()) effect->Stop();
    }

    template <class B> static void Describe(B&) {}

private:
    static inline EffectManager* instance_ = nullptr;
};

} // namespace Game
