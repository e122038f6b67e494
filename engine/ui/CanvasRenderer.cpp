/*
 * Draws the scene's UI as a render overlay. Each draw passes the frame size to the UiSystem, lays
 * out, rebuilds the batch and renders it, in that order, because layout depends on the size and
 * the batch on the layout.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

CanvasRenderer::CanvasRenderer(Scene& scene, bool addToRenderSystem)
    : scene_(scene), added_(addToRenderSystem) {
    if (added_) scene_.System<RenderSystem>().AddOverlay(this);
}

CanvasRenderer::~CanvasRenderer() {
    if (added_)
        if (auto* rs = scene_.FindSystem<RenderSystem>()) rs->RemoveOverlay(this);
}

void CanvasRenderer::DrawOverlay(int width, int height) {
    UiSystem& ui = scene_.System<UiSystem>();
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    // Game code ran since the input phase laid things out.
    ui.UpdateLayout();
    batch_.Build(ui);
    renderer_.Draw(batch_, width, height);
}

} // namespace Engine
