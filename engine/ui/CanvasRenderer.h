#pragma once
// Draws every active canvas of a scene over the 3D frame. Made by whoever owns the display and the scene
// (the app, a test); it adds itself to the scene's render overlays and must go before the scene does.
#include "engine/render/RenderOverlay.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

class Scene;

class CanvasRenderer : public RenderOverlay {
public:
    explicit CanvasRenderer(Scene& scene, bool addToRenderSystem = true);
    ~CanvasRenderer() override;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    int OverlayOrder() const override { return 100; }
    void DrawOverlay(int width, int height) override;

    const UiBatch& batch() const { return batch_; }
    const UiRenderer& renderer() const { return renderer_; }

private:
    Scene& scene_;
    bool added_;
    UiBatch batch_;
    UiRenderer renderer_;
};

} // namespace Engine
