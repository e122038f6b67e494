#pragma once
// A camera's drawing filter: the rendered image redrawn as cross-hatched strokes. Every instance takes
// its stroke width from the shared ChangeWidth, so any code can retune them all at once.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Game::PostEffect {

class PostEffectDrawingCrosshatch : public Engine::Component {
    VANTAGE_COMPONENT("PostEffectDrawingCrosshatch")
public:
    static constexpr const char* ShaderName = "PostEffect/Drawing_Crosshatch";
    static inline float ChangeWidth = 2.f;

    std::string ScShader;
    float timeX = 1.f;
    float Width = 2.f;

    // Whether the renderer can filter a camera's whole image; it has no such pass yet.
    static bool ImageEffectsSupported() { return false; }

    // One rendered image of the given size: the filter's clock moves on and its material takes the
    // uniforms; none without a shader.
    Engine::Material* PrepareImage(float frameSeconds, int width, int height);
    Engine::Material* material() const { return scMaterial.get(); }

    void OnStart() override;
    void OnFrame() override { Width = ChangeWidth; }
    void OnDisable() override { scMaterial.reset(); }

    template <class B> static void Describe(B& t) {
        t.Field("timeX", &PostEffectDrawingCrosshatch::timeX);
        t.Field("Width", &PostEffectDrawingCrosshatch::Width);
    }

private:
    std::unique_ptr<Engine::Material> scMaterial;
};

} // namespace Game::PostEffect
