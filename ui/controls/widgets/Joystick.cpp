/*
 * Converts a pointer position into two axis values through an offset from the base, a division by
 * the range and a response curve. Presses on a static stick and drags both enter through Drag,
 * which chains CalcInput and UpdateVirtualAxes. The axes change on events, not per frame, so a
 * still finger holds its last value. Release, end of drag, focus change and disabling return
 * everything to rest.
 */
#include "ui/controls/widgets/Joystick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/utils/GameManager.h"
#include "engine/platform/Log.h"
#include "ui/controls/widgets/WidgetRect.h"

namespace Game {
namespace {

Engine::Vector3 Anchored(const Engine::RectTransform* rt) {
    return rt ? Engine::Vector3(rt->anchoredPosition, 0.f) : Engine::Vector3(0.f);
}
void PutAt(Engine::RectTransform* rt, Engine::Vector3 anchored) {
    if (rt) rt->anchoredPosition = {anchored.x, anchored.y};
}
std::string Format3(float v) {
    char buf[32];
    // Very large floats need more than 31 characters; snprintf then cuts the text instead of
    // overrunning the buffer.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

} // namespace

void Joystick::OnCreate() {
    // Must run before the first OnEnable or reset, which move both parts to these stored
    // positions.
    thumbStartPosition = Anchored(Thumb.get());
    baseStartPosition = Anchored(Base.get());
}

void Joystick::OnEnable() {
    axes.Register(axesToUse, horizontalAxisName, verticalAxisName);
    PutAt(Thumb.get(), thumbStartPosition);
    PutAt(Base.get(), baseStartPosition);
}

void Joystick::OnDisable() {
    // Zeroes the axes before they are removed.
    ResetJoyStick();
    axes.Remove();
}

void Joystick::OnApplicationFocus(bool) {
    ResetJoyStick();
}

void Joystick::ResetJoyStick() {
    PutAt(Thumb.get(), thumbStartPosition);
    PutAt(Base.get(), baseStartPosition);
    axes.horizontal.Update(0.f);
    axes.vertical.Update(0.f);
}

void Joystick::OnPointerDown(const Engine::PointerEventData& e) {
    if (StaticPosition) {
        // A fixed base means that a press off its centre already counts as a deflection.
        Drag(e.position);
        return;
    }
    // A floating stick only comes to the finger; the axes move once it drags.
    if (Engine::RectTransform* thumb = Thumb.get()) WidgetRect::SetScreenPosition(*thumb, e.position);
    if (Engine::RectTransform* base = Base.get()) WidgetRect::SetScreenPosition(*base, e.position);
}

void Joystick::OnPointerUp(const Engine::PointerEventData&) {
    ResetJoyStick();
}
void Joystick::OnEndDrag(const Engine::PointerEventData&) {
    // A drag may end with both this and OnPointerUp, while a plain tap has no drag to end;
    // resetting twice is harmless.
    ResetJoyStick();
}
void Joystick::OnDrag(const Engine::PointerEventData& e) {
    Drag(e.position);
}

void Joystick::Drag(Engine::Vector2 pointer) {
    UpdateVirtualAxes(CalcInput(pointer));
}

Engine::Vector3 Joystick::CalcInput(Engine::Vector2 pointer) {
    Engine::RectTransform* thumb = Thumb.get();
    Engine::RectTransform* base = Base.get();
    if (!thumb || !base) return Engine::Vector3(0.f);
    const float range = static_cast<float>(MovementRange);
    // Everything in the thumb's parent space, so a base under another parent still lines up.
    const Engine::Vector2 baseLocal = WidgetRect::ScreenToParent(*thumb, WidgetRect::ScreenPosition(*base));
    const Engine::Vector2 p = WidgetRect::ScreenToParent(*thumb, pointer);
    // An unused axis takes the base's coordinate, so the thumb slides along the other one and d is
    // 0 there.
    const Engine::Vector2 target(axes.useX ? p.x : baseLocal.x, axes.useY ? p.y : baseLocal.y);
    const Engine::Vector3 d(target - baseLocal, 0.f);
    const Engine::Vector3 onDisc = Engine::Math::ClampMagnitude(d, std::max(range, 0.f));
    WidgetRect::SetLocalPosition(*thumb, baseLocal + Engine::Vector2(onDisc.x, onDisc.y));
    // The thumb is held to a disc but the result to a square, so diagonals can reach full value on
    // both axes. With range 100 and d = (100, 100), the thumb stops near (70.7, 70.7) while (100,
    // 100) is returned.
    return {std::clamp(d.x, -range, range), std::clamp(d.y, -range, range), 0.f};
}

void Joystick::UpdateVirtualAxes(Engine::Vector3 value) {
    // A zero range would divide by zero; such a stick reads as resting.
    const float range = static_cast<float>(MovementRange);
    const Engine::Vector3 v = range > 0.f ? value / range : Engine::Vector3(0.f);
    // The curve sees the magnitude and the sign is put back afterwards, so keys from 0 to 1 serve
    // both directions. An offset of -50 at range 100 evaluates the curve at 0.5 and negates the
    // result.
    const float x = Engine::Math::Sign(v.x) * InputModefaer.Evaluate(std::fabs(v.x));
    const float y = Engine::Math::Sign(v.y) * InputModefaer.Evaluate(std::fabs(v.y));
    axes.Set(x, y);
    // Both the stick's own flag and the global one must be on, which also avoids building the
    // strings otherwise.
    if (DebugLog && GameManager::ShowDebugs) {
        Engine::Log::Info("(" + Format3(value.x) + ", " + Format3(value.y) + ", " + Format3(value.z) + ")");
        Engine::Log::Info("(" + Format3(v.x) + ", " + Format3(v.y) + ") -> (" + Format3(x) + ", " + Format3(y) +
                          ")");
    }
}

} // namespace Game
