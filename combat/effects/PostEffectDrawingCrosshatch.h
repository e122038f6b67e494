#pragma once
// A camera's drawing filter: the rendered image redrawn as cross-hatched strokes. Every instance takes
// its stroke width from the shared ChangeWidth, so any code can retune them all at once.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/ImageFilter.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"

namespace Game::PostEffect {

class PostEffectDrawingCrosshatch : public Engine::ImageFilter {
    VANTAGE_COMPONENT("PostEffectDrawingCrosshatch")
public:
    // The filter shader, assets/shaders/PostEffect/Drawing_Crosshatch.frag.
    static constexpr const char* ShaderName = "PostEffect/Drawing_Crosshatch";
    static inline float ChangeWidth = 2.f;

    std::string ScShader;
    float timeX = 1.f;
    float Width = 2.f;

    // Whether the renderer can filter a camera's whole image.
    static bool ImageEffectsSupported() { return Engine::ImageFilter::Supported(); }

    // One rendered image of the given size: the filter's clock moves on and its material takes the
    // uniforms; none without a shader.
    Engine::Material* PrepareImage(float frameSeconds, int width, int height);
    Engine::Material* material() const { return scMaterial.get(); }
    const Engine::Material* FilterImage(float frameSeconds, int width, int height) override {
        return PrepareImage(frameSeconds, width, height);
    }

    void OnStart() override;
    void OnFrame() override { Width = ChangeWidth; }
    void OnDisable() override;

    template <class B> static void Describe(B& t) {
        t.Field("timeX", &PostEffectDrawingCrosshatch::timeX);
        t.Field("Width", &PostEffectDrawingCrosshatch::Width);
    }

private:
    std::unique_ptr<Engine::Material> scMaterial;
};

} // namespace Game::PostEffect
