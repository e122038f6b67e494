#pragma once
// Rectangle layout: a rectangle placed inside its parent's by anchors, pivot, anchored position and size
// delta, then rotated and scaled by the object's Transform (local rotation about Z, local scale X/Y).
// Units are canvas units; a root canvas maps them to screen pixels (origin bottom-left).
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
    VANTAGE_COMPONENT("RectTransform")
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    template <class B> static void Describe(B& t) {
        t.Field("anchorMin", &RectTransform::anchorMin);
        t.Field("anchorMax", &RectTransform::anchorMax);
        t.Field("pivot", &RectTransform::pivot);
        t.Field("anchoredPosition", &RectTransform::anchoredPosition);
        t.Field("sizeDelta", &RectTransform::sizeDelta);
    }

    // The rectangle in its own space: the pivot at the origin. Resolved from the current values.
    Rect rect();
    // Own space to screen pixels.
    const Affine2& localToScreen();
    // Screen-pixel corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 out[4]);
    // The screen-space bounding box of the corners.
    ClipRect ScreenBounds();
    bool ContainsScreenPoint(Vector2 screen);
    Vector2 ScreenToLocal(Vector2 screen);

    // Keeps the anchors and changes sizeDelta so the rectangle has this size along the axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors at one point, the given size.
    void SetAnchorsAndSize(Vector2 anchor, Vector2 size);
    // Fills the parent.
    void Stretch();

    // Values of the last layout pass (no re-resolution); the UI system's pass writes them.
    const Rect& cachedRect() const { return rect_; }
    const Affine2& cachedLocalToScreen() const { return toScreen_; }
    ClipRect ScreenBoundsCached() const;

    // Places this rectangle inside a parent rectangle whose space maps to the screen by parentToScreen.
    void ComputeIn(const Rect& parentRect, const Affine2& parentToScreen);
    void SetComputed(const Rect& rect, const Affine2& toScreen) {
        rect_ = rect;
        toScreen_ = toScreen;
    }

private:
    void Resolve();
    Rect rect_{};
    Affine2 toScreen_{};
};

} // namespace Engine
