#pragma once
// Something drawn over the finished 3D frame (canvas UI, debug GUI), in pixels of the display.
namespace Engine {

class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    // Lower draws first.
    virtual int OverlayOrder() const { return 0; }
    virtual void DrawOverlay(int width, int height) = 0;
};

} // namespace Engine
