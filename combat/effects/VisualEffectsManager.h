#pragma once
// Turns effect keys ("Hit_Effect/Blood", "Shot_Tracer/Bullet/Bullet_Medium", ...) into live pooled effect
// instances and plays, emits, stops and clears them. An effect without an anchor has one instance for the
// whole game, moved before each use; an effect with an anchor has one instance per anchor object, and goes
// back to the pool with an anchor that is itself pooled. The key "None" names no effect.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/HitEffectEmitter.h"
#include "combat/VisualEffectsService.h"
#include "combat/effects/BaseVFX.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

// One registry entry: a template whose BaseVFX names its key.
struct InitPackage {
    bool PreInit = false;
    Engine::Ref<Engine::SceneObject> InitiatingObject;
    template <class B> static void Describe(B& t) {
        t.Field("PreInit", &InitPackage::PreInit);
        t.Field("InitiatingObject", &InitPackage::InitiatingObject);
    }
};

// Base of one-shot pooled effect objects.
class Effect : public Engine::Component {
    VANTAGE_COMPONENT("Effect")
public:
    virtual void Init() {}
    virtual void DeInit() {}
    template <class B> static void Describe(B&) {}
};

class VisualEffectsManager : public Engine::Component, public IHitEffectEmitter, public IVisualEffects {
    VANTAGE_COMPONENT("VisualEffectsManager")
public:
    static constexpr const char* NoneKey = "None";

    std::vector<InitPackage> VisualEffects;
    std::vector<std::function<void()>> OnDeinitializationAction;

    ~VisualEffectsManager() override;

    // The registered manager; asked while none is, the scene's one is registered first. May be none.
    static VisualEffectsManager* Instance();
    // Without registering one: for callers that run while the scene is torn down.
    static bool InstanceExists() { return instance_ != nullptr; }
    static void Initialisation();
    void Deinitialisation();

    void EmitTracerEffect(const std::string& tracerType, const Engine::Vector3& position,
                          const Engine::Vector3& shotDirection, float traceLength);
    void EmitHitEffect(const std::string& effectType, const Engine::Vector3& hitPosition,
                       const Engine::Vector3& hitDirection, bool isCritical) override;
    void EmitExplosionEffect(const std::string& effectType, const Engine::Vector3& position,
                             const Engine::Vector3& upDirection) override;
    void EmitParentedEffect(const std::string& effectType, Engine::Transform& parrent);
    void PlayLinedEffect(const std::string& effectType, Engine::Transform& parent, const Engine::Vector3& direction,
                         float length);
    void PlayTrailedEffect(const std::string& trailType, Engine::Transform& customNozzle) override;
    void StopTrailedEffect(const std::string& trailType, Engine::Transform& customNozzle) override;
    void PlayPhasedEffect(const std::string& effectType, const std::string& phase, Engine::Transform& parent) override;
    void PlayParentedEffect(const std::string& effectType, Engine::Transform& parrent) override;
    void StopParentedEffect(const std::string& effectType, Engine::Transform& parrent) override { StopEffect(effectType, parrent); }
    void PlayEffect(const std::string& effectType, Engine::Transform& initAnchor);
    void PlayEffect(const std::string& effectType, Engine::Transform& initAnchor, const Engine::Vector3& position,
                    const Engine::Vector3& direction) override;
    void StopEffect(const std::string& effectType, Engine::Transform& initAnchor) override;
    void StopEffect(const std::string& effectType);

    // By key: the first registry template carrying it, made live for the anchor unless it already is.
    void InitEffect(const std::string& effectType, Engine::Transform* parent, bool asInitAnchor);
    // A template's instance from the pool, placed at the anchor (parented unless it only keys it).
    BaseVFX* InitEffect(BaseVFX& effectTemplate, Engine::Transform* parent, bool asInitAnchor);
    void DeinitEffect(const std::string& initializationKey) { RemovInited(initializationKey); }
    void ClearInitedEffect(const std::string& initializationKey);
    static std::string GetInitializationKey(const std::string& effectType, const Engine::Transform* parent);
    static BaseVFX* GetPackagedEffect(const InitPackage& package);
    BaseVFX* FindInitedEffect(const std::string& initializationKey) const;
    bool EffectAlreadyInited(const std::string& initializationKey) const {
        return FindInitedEffect(initializationKey) != nullptr;
    }
    void AddInnited(const std::string& initializationKey, BaseVFX& effect);
    void RemovInited(const std::string& initializationKey) { initedEffects.erase(initializationKey); }
    std::vector<BaseVFX*> GetAllInitedEffects() const;
    void ClearInited() { initedEffects.clear(); }
    size_t InitedCount() const { return initedEffects.size(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { Deinitialisation(); }

    template <class B> static void Describe(B& t) { t.Field("VisualEffects", &VisualEffectsManager::VisualEffects); }

private:
    void Register();
    // The key of (effect, anchor) written into a reused buffer: lookups on every shot allocate nothing.
    const std::string& KeyOf(const std::string& effectType, const Engine::Transform* anchor);
    // Made live when needed, then looked up.
    BaseVFX* Resolve(const std::string& effectType, Engine::Transform* anchor, bool asInitAnchor);
    void ReturnMisfit(BaseVFX& effect, const std::string& initializationKey);

    static inline VisualEffectsManager* instance_ = nullptr;
    std::unordered_map<std::string, Engine::Ref<BaseVFX>> initedEffects;
    std::string keyBuffer;
};

} // namespace Game::Weapons
