#pragma once
// The scene's UI state: the canvases, the screen size, and the layout pass that resolves every rectangle
// and lists the graphics in draw order (canvas sorting order, then depth-first sibling order).
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;

struct UiDrawItem {
    Graphic* graphic;
    RectTransform* rect;
    ClipRect clip;    // screen pixels; unbounded when no mask is above
    bool clipped;     // a mask is above
    float alpha;      // canvas groups' product
    bool raycastable; // raycast target and no group above stops raycasts
};

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : scene_(scene) {}
    int Order() const override { return -100; }

    // Pixels; the canvas renderer sets it from the frame it draws into.
    void SetScreenSize(Vector2 size) { screen_ = size; }
    Vector2 screenSize() const { return screen_; }

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Root canvases, in draw order.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Resolves all rectangles and layout groups, and rebuilds the draw list.
    void UpdateLayout();
    const std::vector<UiDrawItem>& drawList() const { return draw_; }
    // Index of each root canvas's first item in the draw list (one past the end at the back).
    const std::vector<size_t>& canvasStarts() const { return canvasStarts_; }

    // The topmost raycastable graphic under a screen point, from the last layout pass.
    Graphic* Raycast(Vector2 screen) const;

    Scene& scene() const { return scene_; }

private:
    void SortCanvases();
    void Visit(Transform& t, const Rect& parentRect, const Affine2& parentToScreen, ClipRect clip,
               bool clipped, float alpha, bool raycasts);

    Scene& scene_;
    Vector2 screen_{1280, 720};
    std::vector<Canvas*> all_;
    std::vector<Canvas*> canvases_;
    std::vector<UiDrawItem> draw_;
    std::vector<size_t> canvasStarts_;
};

} // namespace Engine
