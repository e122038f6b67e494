/*
 * Turns one held finger into two axis values, either from its movement or from its offset to a
 * base that trails behind it. Pointer events only start and end the hold; OnFrame then polls the
 * pointer's position, moves thumb and base and writes the axes. The pad step runs first and the
 * stick fills in when that step gives zero. Release, disabling and a focus change go through
 * ResetJoyPad, which puts the graphics back at rest and zeroes the axes.
 */
#include "ui/controls/widgets/JoyPad.h"

#include <algorithm>

#include "ui/controls/widgets/PointerLookup.h"
#include "ui/controls/widgets/WidgetRect.h"

namespace Game {

void JoyPad::InitializeComponents() {
    thumbStartPosition = Thumb ? Engine::Vector3(Thumb->anchoredPosition, 0.f) : Engine::Vector3(0.f);
    baseStartPosition = Base ? Engine::Vector3(Base->anchoredPosition, 0.f) : Engine::Vector3(0.f);
    // Stays false while either part is missing, so a later reset captures the rest positions
    // again.
    initialized = Thumb && Base;
}

void JoyPad::ResetJoypadPosition() {
    // A reset can arrive from another component before OnCreate; without this capture it would
    // move both parts to (0, 0).
    if (!initialized) InitializeComponents();
    if (Thumb) Thumb->anchoredPosition = {thumbStartPosition.x, thumbStartPosition.y};
    if (Base) Base->anchoredPosition = {baseStartPosition.x, baseStartPosition.y};
}

void JoyPad::OnCreate() {
    InitializeComponents();
}

void JoyPad::FirstRun() {
    // A reference that is already set, for instance by an early press, is kept.
    if (track.onDownPosition == Engine::Vector3(0.f) && Thumb)
        track.onDownPosition = track.previousTouchPos = Engine::Vector3(WidgetRect::ScreenPosition(*Thumb), 0.f);
}

void JoyPad::OnStart() {
    FirstRun();
}

void JoyPad::OnEnable() {
    axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName);
    maxScreenSide = MaxScreenSide(*this);
}

void JoyPad::OnDisable() {
    // Goes before Remove so that the zeros are written while the axes are still registered.
    ResetJoyPad();
    axes.Remove();
}

void JoyPad::OnApplicationFocus(bool) {
    ResetJoyPad();
}

void JoyPad::ResetJoyPad() {
    ResetJoypadPosition();
    hasPointer = false;
    dragging = false;
    axes.Set(Engine::Vector3(0.f));
}

void JoyPad::OnPointerDown(const Engine::PointerEventData& e) {
    Press(&e);
}

void JoyPad::Press(const Engine::PointerEventData* e) {
    if (!e) {
        ResetJoyPad();
        return;
    }
    dragging = true;
    hasPointer = true;
    pointerId = e->pointerId;
    if (Thumb) WidgetRect::SetScreenPosition(*Thumb, e->position);
    if (Base) WidgetRect::SetScreenPosition(*Base, e->position);
    // Absolute keeps measuring from the reference set earlier, normally the thumb's place at the
    // first run; the other styles start from the press point.
    if (PadControlStyle != ControlStyle::Absolute)
        track.onDownPosition = track.previousTouchPos = Engine::Vector3(e->position, 0.f);
}

void JoyPad::OnPointerUp(const Engine::PointerEventData&) {
    ResetJoyPad();
}

void JoyPad::OnFrame() {
    if (!dragging || !(UseJoy || UsePad)) return;
    Engine::RectTransform* thumb = Thumb.get();
    Engine::RectTransform* base = Base.get();
    if (!thumb || !base) return;
    const float range = static_cast<float>(MovementRange);
    Engine::Vector2 screenP{0.f};
    if (hasPointer)
        if (auto p = PointerPosition(*this, pointerId)) screenP = *p;
    const Engine::Vector3 p(screenP, 0.f);

    const Engine::Vector2 baseScreen = WidgetRect::ScreenPosition(*base);
    // An axis not in use keeps the base's coordinate, so its part of the offset comes out as zero.
    WidgetRect::SetScreenPosition(*thumb, {axes.useX ? p.x : baseScreen.x, axes.useY ? p.y : baseScreen.y});
    const Engine::Vector2 thumbLocal = WidgetRect::LocalPosition(*thumb);
    // Converted into the thumb's parent space, so that the subtraction below compares like with
    // like.
    const Engine::Vector2 baseLocal = WidgetRect::ScreenToParent(*thumb, WidgetRect::ScreenPosition(*base));
    const Engine::Vector3 d(thumbLocal - baseLocal, 0.f);

    // The base follows the finger but keeps R away from the screen's edges (its parent sits at the
    // bottom-right corner, so x runs negative).
    const Engine::Vector3 kept = Engine::Math::ClampMagnitude(d, std::max(range, 0.f));
    // Inside the range the base stays put; beyond it the base makes up the excess. With range 100
    // and d = (150, 0), kept is (100, 0) and the base moves 50 towards the finger.
    Engine::Vector2 newBase = thumbLocal - Engine::Vector2(kept.x, kept.y);
    const Engine::Vector2 screen = ScreenSize(*this);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A 150 wide screen with range 100 gives the bounds 100 and 100.
    newBase.x = -std::clamp(-newBase.x, range, std::max(range, screen.x - range));
    newBase.y = std::clamp(newBase.y, range, std::max(range, screen.y - range));
    WidgetRect::SetLocalPosition(*base, newBase);

    if (UsePad) {
        const Engine::Vector3 delta = StepPad(track, PadControlStyle, p, maxScreenSide);
        // A zero delta hands over to the stick, unless the stick is off; then the zero itself is
        // written.
        if (!UseJoy || delta != Engine::Vector3(0.f)) {
            axes.Set(delta * Multipler);
            return;
        }
    }
    const Engine::Vector3 value = GetJoyValue(d) * JoySensitivity;
    track.pointerDelta = value;
    axes.Set(value * Multipler);
}

Engine::Vector3 JoyPad::GetJoyValue(Engine::Vector3 localThumbPos) const {
    const float range = static_cast<float>(MovementRange);
    if (range <= 0.f) return Engine::Vector3(0.f);
    return {ClampTwoSided(localThumbPos.x, range, JoySensitivityLimit) / range,
            ClampTwoSided(localThumbPos.y, range, JoySensitivityLimit) / range, 0.f};
}

float JoyPad::ClampTwoSided(float subject, float maxVal, float minLimit) {
    // A limit of 1 would leave no travel and divide by zero below.
    if (minLimit >= 1.f || maxVal <= 0.f || minLimit < 0.f) return 0.f;
    const float sign = Engine::Math::Sign(subject);
    // Dividing by the remaining share stretches the travel back to the full range. With maxVal 100
    // and minLimit 0.2, a subject of 60 gives (60 - 20) / 0.8 = 50, and -100 gives -(80 / 0.8) =
    // -100.
    return sign * std::clamp(sign * subject - maxVal * minLimit, 0.f, (1.f - minLimit) * maxVal) / (1.f - minLimit);
}

} // namespace Game
