/*
 * Feeds two axes from a held finger: pointer events mark the hold, and OnFrame polls the position
 * and lets StepPad turn it into a delta. With Swipe and Look a resting finger gives zero on the
 * next frame.
 */
#include "ui/controls/widgets/TouchPad.h"

#include "ui/controls/widgets/PointerLookup.h"

namespace Game {

void TouchPad::OnEnable() {
    axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName);
    maxScreenSide = MaxScreenSide(*this);
}

void TouchPad::OnDisable() {
    dragging = false;
    hasPointer = false;
    axes.Remove();
}

void TouchPad::OnPointerDown(const Engine::PointerEventData& e) {
    dragging = true;
    hasPointer = true;
    pointerId = e.pointerId;
    lastInput = Engine::Vector3(e.position, 0.f);
    // Starting from the press point keeps the first frame from seeing a jump from the previous
    // touch.
    if (ControlType != ControlStyle::Absolute) track.onDownPosition = track.previousTouchPos = lastInput;
}

void TouchPad::OnPointerUp(const Engine::PointerEventData& e) {
    // Another finger lifting elsewhere is not ours.
    if (hasPointer && e.pointerId != pointerId) return;
    hasPointer = false;
    dragging = false;
    track.pointerDelta = Engine::Vector3(0.f);
    axes.Set(Engine::Vector3(0.f));
}

Engine::Vector3 TouchPad::GetInputPosition() {
    if (hasPointer)
        if (auto p = PointerPosition(*this, pointerId)) lastInput = Engine::Vector3(*p, 0.f);
    return lastInput;
}

void TouchPad::OnFrame() {
    if (!dragging) return;
    const Engine::Vector3 delta = StepPad(track, ControlType, GetInputPosition(), maxScreenSide);
    // With Look, 20 pixels in a frame on a 2000 pixel side give 0.01 before Sensitivity.
    axes.Set(delta * Sensitivity);
}

} // namespace Game
