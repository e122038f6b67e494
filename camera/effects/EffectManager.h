#pragma once
// Registers the camera effects, makes each kind at most once on its own object and steps the playing
// ones after the camera mode has placed the camera.
#include <algorithm>
#include <vector>

#include "camera/effects/CameraEffect.h"
#include "camera/effects/Effects.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Game {

namespace CameraEffects {
// The effects that can be made by kind.
enum class Type { Explosion = 0, Stomp = 1, Earthquake = 2, Yes = 3, No = 4, FireKick = 5, SprintShake = 6 };
} // namespace CameraEffects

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
        if (!effect) return;
        effects.emplace_back(effect);
        effect->registered_ = true;
    }
    void Delete(CameraEffect* effect) {
        auto it = std::find(effects.begin(), effects.end(), effect);
        if (it == effects.end()) return;
        effects.erase(it);
        effect->registered_ = false;
    }

    // The one effect of that kind on this object; a new one is registered and initialised, an existing
    // one is handed back as it is, authored values and all.
    template <class T> T* Create() {
        if (T* existing = GetComponent<T>()) return existing;
        T* effect = gameObject().AddComponent<T>();
        Register(effect);
        effect->Init();
        return effect;
    }
    // The effect of that kind; none for a value outside the list.
    CameraEffect* Create(CameraEffects::Type type);

    void StopAll() {
        for (const Engine::Ref<CameraEffect>& e : effects)
            if (CameraEffect* effect = e.get()) {
                effect->Playing = false;
                effect->Stop();
            }
    }

    // After the camera mode has placed the camera; an effect may start or stop others as it runs.
    void PostUpdate() {
        for (size_t i = 0; i < effects.size(); ++i)
            if (CameraEffect* effect = effects[i].get(); effect && effect->Playing) effect->PostUpdate();
    }

    template <class B> static void Describe(B&) {}

private:
    static inline EffectManager* instance_ = nullptr;
};

inline void CameraEffect::Delete() {
    if (EffectManager* manager = EffectManager::Instance()) manager->Delete(this);
}

inline void CameraEffect::OnStart() {
    if (rigCamera || registered_) return;
    if (EffectManager* manager = EffectManager::Instance()) manager->Register(this);
    Init();
}

} // namespace Game

// The effects' Init reads the manager's camera; the manager's header includes this one in turn.
#include "camera/CameraManager.h"
