/*
 * Declares a stick that is driven by pointer events and publishes its deflection through a
 * WidgetAxes member. The public fields are settings exposed through Describe, while the private
 * ones hold the axes and the rest positions taken at creation. The axes are registered between
 * OnEnable and OnDisable, using the names and the axis choice set at the moment of enabling.
 */
#pragma once
// The movement stick: a thumb that follows the finger on a disc around a fixed or floating base.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/widgets/ResponseCurve.h"
#include "ui/controls/widgets/WidgetAxes.h"
#include "ui/controls/widgets/WidgetOptions.h"

namespace Game {

class Joystick : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
    VANTAGE_COMPONENT("Joystick")
public:
    using AxisOption = WidgetAxisOption;

    bool DebugLog = false;
    // Radius of the thumb's disc and the offset that counts as full deflection, in layout units of
    // the thumb's parent. Zero makes the stick read as resting.
    int MovementRange = 100;
    // Thumb and Base may be unset: moves skip a missing part, and CalcInput returns zero unless
    // both are there.
    Engine::Ref<Engine::RectTransform> Thumb;
    Engine::Ref<Engine::RectTransform> Base;
    // True keeps the base in place and deflects on the press itself; false brings base and thumb
    // to the finger, and the axes wait for a drag.
    bool StaticPosition = false;
    // Applied to the deflection's magnitude, 0 to 1, on each axis separately. The default keys
    // leave the value unchanged.
    ResponseCurve InputModefaer;
    // Read with the two names in OnEnable; a change made later takes effect at the next enabling.
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &Joystick::DebugLog);
        t.Field("MovementRange", &Joystick::MovementRange);
        t.Field("Thumb", &Joystick::Thumb);
        t.Field("Base", &Joystick::Base);
        t.Field("StaticPosition", &Joystick::StaticPosition);
        t.Field("InputModefaer", &Joystick::InputModefaer);
        t.Field("axesToUse", &Joystick::axesToUse);
        t.Field("horizontalAxisName", &Joystick::horizontalAxisName);
        t.Field("verticalAxisName", &Joystick::verticalAxisName);
        t.Operation("ResetJoyStick", &Joystick::ResetJoyStick);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnPointerUp(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;
    void OnEndDrag(const Engine::PointerEventData& e) override;

    // Thumb and base back at rest, axes 0.
    void ResetJoyStick();
    // Moves the thumb after the pointer and returns the clamped offset from the base in layout units.
    Engine::Vector3 CalcInput(Engine::Vector2 pointer);
    // Takes an offset in layout units, as CalcInput returns it, and divides it by MovementRange
    // itself; do not pass a normalized value.
    void UpdateVirtualAxes(Engine::Vector3 value);

    const VirtualAxis& horizontalAxis() const { return axes.horizontal; }
    const VirtualAxis& verticalAxis() const { return axes.vertical; }

private:
    void Drag(Engine::Vector2 pointer);

    WidgetAxes axes;
    // Anchored positions, captured once in OnCreate and restored by resets and by enabling.
    Engine::Vector3 thumbStartPosition{0.f};
    Engine::Vector3 baseStartPosition{0.f};
};

} // namespace Game
