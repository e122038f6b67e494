/*
 * Turns anchors, pivot and size delta into a rectangle plus a map to screen pixels. Queries other
 * than the cached one first resolve the ancestor rectangles, up to a root canvas or to an object
 * with no rectangle above it, and then compute back down through ComputeIn, which fills the two
 * cached members. The setters only change the layout inputs, so their effect shows at the next
 * resolve.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
// Only the X and Y parts of the rotated axes are kept, so a turn out of the plane narrows the
// rectangle: 60 degrees about Y halves its width.
Affine2 LocalPose(const Transform& t, Vector2 position) {
    Vector3 xAxis = t.localRotation() * Vector3(1, 0, 0);
    Vector3 yAxis = t.localRotation() * Vector3(0, 1, 0);
    Vector3 s = t.localScale();
    return {Vector2(xAxis.x, xAxis.y) * s.x, Vector2(yAxis.x, yAxis.y) * s.y, position};
}
} // namespace

void RectTransform::ComputeIn(const Rect& p, const Affine2& parentToScreen) {
    Vector2 parentMin(p.x, p.y), parentSize(p.width, p.height);
    Vector2 aMin = parentMin + anchorMin * parentSize;
    Vector2 aMax = parentMin + anchorMax * parentSize;
    // With a parent 200 wide at x = -100, anchors 0 and 1 and a sizeDelta of -20, the width is 200
    // - 20 = 180. When both anchors coincide, the size is sizeDelta alone.
    Vector2 size = aMax - aMin + sizeDelta;
    Vector2 reference = aMin + (aMax - aMin) * pivot;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    toScreen_ = parentToScreen * LocalPose(transform(), reference + anchoredPosition);
}

void RectTransform::Resolve() {
    // A root canvas ends the recursion, and its own anchors are not read here.
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->PlaceRoot(*this);
        return;
    }
    // Objects without a rectangle in between pass their parent's on.
    RectTransform* prt = nullptr;
    for (Transform* p = transform().parent(); p && !prt; p = p->parent())
        prt = p->gameObject().GetComponent<RectTransform>();
    if (!prt) {
        ComputeIn(Rect{}, Affine2{});
        return;
    }
    // The parent must be resolved before its cached members are read, so a query costs one step
    // per ancestor rectangle.
    prt->Resolve();
    ComputeIn(prt->rect_, prt->toScreen_);
}

Rect RectTransform::rect() {
    Resolve();
    return rect_;
}

// Returns a reference to the cached member, so a later resolve changes what the holder sees.
const Affine2& RectTransform::localToScreen() {
    Resolve();
    return toScreen_;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) {
    Resolve();
    const Rect& r = rect_;
    out[0] = toScreen_.Apply({r.x, r.y});
    out[1] = toScreen_.Apply({r.x, r.y + r.height});
    out[2] = toScreen_.Apply({r.x + r.width, r.y + r.height});
    out[3] = toScreen_.Apply({r.x + r.width, r.y});
}

ClipRect RectTransform::ScreenBounds() {
    Resolve();
    return ScreenBoundsCached();
}

ClipRect RectTransform::ScreenBoundsCached() const {
    const Rect& r = rect_;
    Vector2 c[4] = {toScreen_.Apply({r.x, r.y}), toScreen_.Apply({r.x, r.y + r.height}),
                    toScreen_.Apply({r.x + r.width, r.y + r.height}), toScreen_.Apply({r.x + r.width, r.y})};
    // Starts from a real corner, since starting at zero would stretch the box to the screen
    // origin.
    ClipRect b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (auto& p : c) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) {
    return localToScreen().Inverse().Apply(screen);
}

// Tests in the rectangle's own space, so a rotated rectangle is matched exactly and not by its
// bounding box.
bool RectTransform::ContainsScreenPoint(Vector2 screen) {
    return rect().Contains(ScreenToLocal(screen));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    Transform* parent = transform().parent();
    RectTransform* prt = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    float parentSize = 0;
    if (prt) {
        Rect pr = prt->rect();
        parentSize = i == 0 ? pr.width : pr.height;
    }
    // Solves the size formula in ComputeIn for sizeDelta: a parent of 400 with anchors 0.25 and
    // 0.75 already gives 200, so a wanted 250 needs 50.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetAnchorsAndSize(Vector2 anchor, Vector2 size) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
}

// Position and size delta must be zero as well, or the rectangle would be shifted or resized
// against its parent. The pivot can stay as it is.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

} // namespace Engine
