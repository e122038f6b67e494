/*
 * Feeds time, stroke width and image size to a filter material that is built on first use and
 * dropped on disable.
 */
#include "combat/effects/PostEffectDrawingCrosshatch.h"

#include "engine/render/Material.h"

namespace Game::PostEffect {

void PostEffectDrawingCrosshatch::OnStart() {
    // Writes this instance's width to the shared value, so the last one to start sets it for all.
    ChangeWidth = Width;
    ScShader = ShaderName;
    if (!ImageEffectsSupported()) SetEnabled(false);
}

void PostEffectDrawingCrosshatch::OnDisable() {
    Engine::ImageFilter::OnDisable();
    scMaterial.reset();
}

Engine::Material* PostEffectDrawingCrosshatch::PrepareImage(float frameSeconds, int width, int height) {
    if (ScShader.empty()) return nullptr;
    timeX += frameSeconds;
    // Restarts the clock from 0 once it passes 100.
    if (timeX > 100.f) timeX = 0.f;
    if (!scMaterial) scMaterial = std::make_unique<Engine::Material>(ScShader);
    scMaterial->SetFloat("_TimeX", timeX);
    scMaterial->SetFloat("_Distortion", Width);
    scMaterial->SetVector("_ScreenResolution",
                          Engine::Vector4(static_cast<float>(width), static_cast<float>(height), 0.f, 0.f));
    return scMaterial.get();
}

} // namespace Game::PostEffect
