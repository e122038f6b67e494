/*
 * Counts the pointers over and pressing a control and tints its graphic by the resulting state.
 * The handlers retint at once, and OnFrame does so again, so a change to the flag or a canvas
 * group shows without a pointer event.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

SelectionState Selectable::state() const {
    // The order is the priority: disabled hides a press, and a press hides a hover.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (presses_ > 0) return SelectionState::Pressed;
    if (hovers_ > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    ++presses_;
    ApplyTint();
    Pressed(e);
}

void Selectable::OnPointerUp(const PointerEventData& e) {
    // A press refused while not interactable was not counted, so its release is dropped here and
    // the count stays at zero or above.
    if (presses_ == 0) return;
    --presses_;
    ApplyTint();
    Released(e);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    // Counted even while disabled, so the highlight is right once the control is interactable
    // again.
    ++hovers_;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    if (hovers_ > 0) --hovers_;
    ApplyTint();
}

void Selectable::OnDisable() {
    // An up or exit arriving after this finds zero and leaves the counts alone.
    presses_ = hovers_ = 0;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) g = GetComponent<Graphic>();
    if (!g) return;
    switch (state()) {
    case SelectionState::Normal:
        g->tint = colors.normal;
        break;
    case SelectionState::Highlighted:
        g->tint = colors.highlighted;
        break;
    case SelectionState::Pressed:
        g->tint = colors.pressed;
        break;
    case SelectionState::Disabled:
        g->tint = colors.disabled;
        break;
    }
}

} // namespace Engine
