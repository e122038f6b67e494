/*
 * Turns a finger's movement around the wheel image into a clamped angle and feeds that angle, as a
 * share of its limit, to a virtual axis. OnStart records the resting place and radius, and presses
 * are ignored until it has. A press moves the image under the finger, and presses and drags alike
 * go through TurnWheel. Lifting the finger puts the image back, after which OnPhysicsStep eases
 * the angle toward zero; that step also draws the rotation.
 */
#include "ui/controls/widgets/Wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "ui/controls/widgets/WidgetRect.h"

namespace Game {

// Measured along the (1,1) diagonal: if that maps to (2,2) the ratio is 2, while unequal scales
// blend into one number.
float Wheel::ScaleRatio(Engine::RectTransform& rect) {
    const Engine::Vector2 moved = rect.localToScreen().ApplyVector({1.f, 1.f});
    return glm::length(moved) / glm::length(Engine::Vector2(1.f, 1.f));
}

void Wheel::OnStart() {
    Engine::RectTransform* wheel = WheelImage.get();
    if (!wheel) return;
    _startPos = _wheelStartPos = WidgetRect::ScreenPosition(*wheel);
    _wheelRadius = wheel->rect().height * 0.5f * ScaleRatio(*wheel);
    started = true;
}

void Wheel::OnEnable() {
    horizontalVirtualAxis.Register(horizontalAxisName);
    _isSteering = false;
}

void Wheel::OnDisable() {
    horizontalVirtualAxis.Remove();
}

void Wheel::OnPointerDown(const Engine::PointerEventData& e) {
    Engine::RectTransform* wheel = WheelImage.get();
    if (!wheel || !started) return;
    // The touch lands on the rim, on the side away from the wheel's resting place.
    _tempWheelPos = e.position - Engine::Math::Normalized(e.position - _startPos) * _wheelRadius;
    WidgetRect::SetScreenPosition(*wheel, _tempWheelPos);
    TurnWheel(e.position);
}

void Wheel::OnDrag(const Engine::PointerEventData& e) {
    TurnWheel(e.position);
}

void Wheel::TurnWheel(Engine::Vector2 pointer) {
    const Engine::Vector2 d = pointer - _tempWheelPos;
    // One-argument arctangent: -90 to +90; straight above or below the centre reads as +-90, the centre 0.
    float a = 0.f;
    if (d.x != 0.f)
        a = std::atan(d.y / d.x) * Engine::Math::Rad2Deg;
    else if (d.y != 0.f)
        a = d.y > 0.f ? 90.f : -90.f;
    // The first step of a hold only sets the reference angle, so its step is 0 and touching the
    // wheel doesn't turn it.
    if (!_isSteering) {
        _isSteering = true;
        _angleOld = _angleNew = a;
    }
    _angleOld = _angleNew;
    _angleNew = a;
    const float step = a - _angleOld;
    // Going from 85 to -85 gives a step of -170, which is dropped; the next step is measured from
    // -85.
    if (std::fabs(step) <= kWrapJumpDegrees) _currWheelAngle += step;
    _currWheelAngle = std::clamp(_currWheelAngle, -MaxMinRotationAngle, MaxMinRotationAngle);
    UpdateAxis();
}

void Wheel::OnPhysicsStep() {
    if (!_isSteering && _currWheelAngle != 0.f) {
        _currWheelAngle = Engine::Math::Lerp(_currWheelAngle, 0.f, Engine::Time::deltaTime() * WheelMoveSmoothness);
        UpdateAxis();
    }
    if (Engine::RectTransform* wheel = WheelImage.get())
        wheel->transform().SetLocalRotation(Engine::Math::Euler(0.f, 0.f, _currWheelAngle));
}

void Wheel::OnPointerUp(const Engine::PointerEventData&) {
    _isSteering = false;
    Engine::RectTransform* wheel = WheelImage.get();
    if (!wheel || !started) return;
    if (auto* own = GetComponent<Engine::RectTransform>(); own && own != wheel)
        WidgetRect::SetScreenPosition(*own, _wheelStartPos);
    WidgetRect::SetScreenPosition(*wheel, _wheelStartPos);
}

void Wheel::UpdateAxis() {
    // With a limit of 540, an angle of 270 feeds 0.5; a zero limit feeds 0 instead of dividing by
    // it.
    horizontalVirtualAxis.Update(MaxMinRotationAngle > 0.f ? _currWheelAngle / MaxMinRotationAngle : 0.f);
}

} // namespace Game
