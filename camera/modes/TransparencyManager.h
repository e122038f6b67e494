#pragma once
// Fades objects that stand between the camera and its target, and brings them back once they no
// longer block. The fade changes the alpha of the renderer's shared material, so every object using
// it fades together: the material is tracked once, with the alpha it had before any fade.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class TransparencyManager : public Engine::Component {
    VANTAGE_COMPONENT("TransparencyManager")
public:
    static constexpr float fadeoutTimerMax = 0.1f;
    // Close enough to call a fade-back done: the smoothing can settle one rounding step short of its
    // goal for good, and a difference this small is invisible.
    static constexpr float kRestoredTolerance = 1e-4f;

    struct TransObject {
        Engine::Ref<Engine::SceneObject> obj;
        const void* key = nullptr; // the object's identity, also once it is gone
        std::shared_ptr<Engine::Material> material;
        float originalAlpha = 1.f;
        bool fadeIn = false;
        float fadeoutTimer = 0.f;
    };

    float TransparencyMax = 0.5f;
    float TransparencyFadeOut = 0.2f;
    float TransparencyFadeIn = 0.1f;
    float fadeVelocity = 0.f;
    // In the order the objects were first reported.
    std::vector<TransObject> objects;

    ~TransparencyManager() override;

    // The scene's manager; when missing, made as "TransparencyManager" under the camera root.
    static TransparencyManager* Instance();

    // obj blocks the view this step.
    void UpdateObject(Engine::SceneObject* obj);
    // The alpha of obj's shared material; 1 without a mesh renderer or material.
    static float GetAlpha(const Engine::SceneObject* obj);
    // Keeps the colour, changes its alpha; nothing without a mesh renderer or material.
    static void SetAlpha(Engine::SceneObject* obj, float alpha);
    // Whether obj is being faded or brought back.
    bool IsTracked(const Engine::SceneObject* obj) const;

    // One fading step of the given length.
    void Step(float dt);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    template <class B> static void Describe(B& t) {
        t.Field("TransparencyMax", &TransparencyManager::TransparencyMax);
        t.Field("TransparencyFadeOut", &TransparencyManager::TransparencyFadeOut);
        t.Field("TransparencyFadeIn", &TransparencyManager::TransparencyFadeIn);
    }

private:
    struct MaterialFade {
        std::shared_ptr<Engine::Material> material;
        float originalAlpha = 1.f;
    };
    // Each faded material once, with its alpha from before the first fade.
    std::vector<MaterialFade> materials_;

    MaterialFade* FindMaterial(const Engine::Material* material);
    void RestoreAll();

    static inline TransparencyManager* instance_ = nullptr;
};

} // namespace Game
