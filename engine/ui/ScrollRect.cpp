/*
 * Drags and flings content under a viewport by changing the content's anchored position. Drags,
 * inertia and the position setters all go through MoveContent, which limits the offset and reports
 * the move. OnDrag sums the applied movement, OnFrame turns that sum into a velocity while the
 * drag lasts, and once OnEndDrag has run OnFrame spends the velocity as decaying inertia.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Brings the content's corners through screen pixels into viewport space, so both boxes share one
// unit even when the content is scaled or rotated. Returns false and leaves b untouched when
// either rectangle is missing.
bool ScrollRect::Measure(Bounds2& b) {
    RectTransform* view = View();
    RectTransform* c = content.get();
    if (!view || !c) return false;
    Rect vr = view->rect();
    b.viewMin = {vr.x, vr.y};
    b.viewMax = {vr.x + vr.width, vr.y + vr.height};
    Affine2 toView = view->localToScreen().Inverse();
    Vector2 corners[4];
    c->GetWorldCorners(corners);
    b.contentMin = b.contentMax = toView.Apply(corners[0]);
    for (auto& p : corners) {
        Vector2 q = toView.Apply(p);
        b.contentMin = glm::min(b.contentMin, q);
        b.contentMax = glm::max(b.contentMax, q);
    }
    return true;
}

Vector2 ScrollRect::normalizedPosition() {
    Bounds2 b;
    if (!Measure(b)) return {0, 0};
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = (b.contentMax[a] - b.contentMin[a]) - (b.viewMax[a] - b.viewMin[a]);
        // With a view of 0 to 100 and content from -50 to 250, 200 units are hidden and the result
        // is 50 / 200 = 0.25. Content that fits reports 0, which avoids dividing by nearly
        // nothing.
        out[a] = hidden > 1e-4f ? (b.viewMin[a] - b.contentMin[a]) / hidden : 0.f;
    }
    return out;
}

void ScrollRect::SetAxis(int axis, float v) {
    Bounds2 b;
    if (!Measure(b)) return;
    float hidden = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    if (hidden <= 0) return;
    // The inverse of normalizedPosition: in a view starting at 0 with 200 hidden, v = 1 puts the
    // content's lower edge at -200.
    float want = b.viewMin[axis] - v * hidden;
    Vector2 offset(0, 0);
    offset[axis] = want - b.contentMin[axis];
    MoveContent(offset);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

Vector2 ScrollRect::MoveContent(Vector2 offset) {
    RectTransform* c = content.get();
    Bounds2 b;
    if (!c || !Measure(b)) return {0, 0};
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    if (movementType == ScrollMovement::Clamped) {
        for (int a = 0; a < 2; ++a) {
            float hidden = (b.contentMax[a] - b.contentMin[a]) - (b.viewMax[a] - b.viewMin[a]);
            // Short content rests at the left / top edge.
            float lo = b.viewMin[a] - std::max(hidden, 0.f), hi = b.viewMin[a];
            // Content 60 high in a view of 0 to 100 has hidden = -40, so its bottom is pinned at
            // 40 and its top meets the view's top at 100.
            if (hidden < 0 && a == 1) lo = hi = b.viewMin[a] - hidden;
            float target = Math::Clamp(b.contentMin[a] + offset[a], lo, hi);
            offset[a] = target - b.contentMin[a];
        }
    }
    // Leaves before the event, so pushing against an edge does not notify listeners.
    if (offset == Vector2(0, 0)) return offset;
    // Viewport units to the content's parent space.
    RectTransform* view = View();
    Affine2 viewToScreen = view->localToScreen();
    Transform* parent = c->transform().parent();
    RectTransform* prt = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // anchoredPosition is in the parent's space, so the offset goes to the screen and back down,
    // as a vector because it is a distance and not a point.
    Vector2 screenOffset = viewToScreen.ApplyVector(offset);
    Vector2 parentOffset = prt ? prt->localToScreen().Inverse().ApplyVector(screenOffset) : screenOffset;
    c->anchoredPosition += parentOffset;
    onValueChanged.Raise(normalizedPosition());
    return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    // Grabbing the content stops a running fling.
    velocity_ = {0, 0};
    dragMoved_ = {0, 0};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* view = View();
    if (!view) return;
    Vector2 local = view->localToScreen().Inverse().ApplyVector(e.delta);
    // Several drag events can arrive in one frame, so they add up. Only the applied part counts,
    // so pulling past an edge builds no speed.
    dragMoved_ += MoveContent(local);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnFrame() {
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        // Smoothed so one uneven frame does not decide the fling speed.
        velocity_ = Math::Lerp(velocity_, dragMoved_ / dt, 0.5f);
        // Each frame measures only its own movement. A pointer held still halves the velocity per
        // frame, as in 800, 400, 200, so a pause before release weakens the fling.
        dragMoved_ = {0, 0};
        return;
    }
    if (!inertia || velocity_ == Vector2(0, 0)) return;
    Vector2 wanted = velocity_ * dt;
    Vector2 moved = MoveContent(wanted);
    // Checked per axis, so hitting one edge lets the other axis glide on.
    for (int a = 0; a < 2; ++a)
        if (std::fabs(moved[a] - wanted[a]) > 1e-4f) velocity_[a] = 0; // stopped at an edge
    // The power of dt makes the decay independent of frame rate: at a rate of 0.135, a speed of
    // 1000 falls to 135 after one second in any number of frames.
    velocity_ *= std::pow(decelerationRate, dt);
    // Decay alone would approach zero very slowly, so a small speed is cut off to end the
    // movement.
    if (glm::length(velocity_) < 1.f) velocity_ = {0, 0};
}

} // namespace Engine
