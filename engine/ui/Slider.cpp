/*
 * Maps a value between two limits to the anchors of a fill and a handle, and pointer positions
 * back to a value. Presses and drags end in SetValue, which cleans the value, updates the visuals
 * and then notifies. OnFrame cleans and updates again, so direct writes to the public fields show
 * too, but without a notification.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
} // namespace

float Slider::Clean(float v) const {
    // The limits are sorted for the clamp, so minValue may be larger than maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Math::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v, bool notify) {
    v = Clean(v);
    // Compares the cleaned value: with wholeNumbers, going from 3 to 3.2 rounds back to 3 and
    // notifies nobody.
    bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Raise(value);
        InvokeCalls(onValueChangedCalls, gameObject(), OpArg(value));
    }
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also holds for swapped limits: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return Math::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t, bool notify) {
    SetValue(Math::Lerp(minValue, maxValue, Math::Clamp01(t)), notify);
}

void Slider::SetFromPointer(Vector2 screen) {
    // The track is the handle's parent, else the fill's parent, else this object's own rectangle.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get())
        if (Transform* p = h->transform().parent()) track = p->gameObject().GetComponent<RectTransform>();
    if (!track)
        if (RectTransform* f = fillRect.get())
            if (Transform* p = f->transform().parent()) track = p->gameObject().GetComponent<RectTransform>();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Rect r = track->rect();
    Vector2 local = track->ScreenToLocal(screen);
    int axis = AxisOf(direction);
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    // Local coordinates start at the pivot, so the rectangle's edge is subtracted: on a track 200
    // wide with r.x = -100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / length;
    t = Math::Clamp01(t);
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The base runs first, so the press is counted and tinted before value listeners are called.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnFrame() {
    Selectable::OnFrame();
    float v = Clean(value);
    if (v != value) value = v;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = AxisOf(direction);
    bool rev = Reversed(direction);
    if (RectTransform* f = fillRect.get()) {
        // Only the anchors along the slider's axis change; the cross axis keeps its own. At t =
        // 0.3 reversed, the fill spans 0.7 to 1 and the handle sits at 0.7.
        Vector2 mn = f->anchorMin, mx = f->anchorMax;
        mn[axis] = rev ? 1 - t : 0;
        mx[axis] = rev ? 1 : t;
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (RectTransform* h = handleRect.get()) {
        Vector2 mn = h->anchorMin, mx = h->anchorMax;
        mn[axis] = mx[axis] = rev ? 1 - t : t;
        h->anchorMin = mn;
        h->anchorMax = mx;
    }
}

} // namespace Engine
