/*
 * Declares a pad that shares its movement rules with the aim joypad through PadTrack and has no
 * graphics of its own to move. Its axes exist between OnEnable and OnDisable, and its settings are
 * exposed through Describe.
 */
#pragma once
// The look pad: finger movement on it becomes look speed on two axes.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/PointerEvents.h"
#include "ui/controls/widgets/PadDelta.h"
#include "ui/controls/widgets/WidgetAxes.h"
#include "ui/controls/widgets/WidgetOptions.h"

namespace Game {

class TouchPad : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
    VANTAGE_COMPONENT("TouchPad")
public:
    using AxisOption = WidgetAxisOption;
    using ControlStyle = WidgetControlStyle;

    AxisOption AxesToUse = AxisOption::Both;
    // Plain factor on the delta from StepPad; the result is not clamped here.
    float Sensitivity = 1.f;
    // Look scales with the distance moved per frame, while the other styles give a direction of
    // unit length whatever the speed.
    ControlStyle ControlType = ControlStyle::Look;
    // Both names are read in OnEnable, so a later change waits for the next enabling.
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

    template <class B> static void Describe(B& t) {
        t.Field("AxesToUse", &TouchPad::AxesToUse);
        t.Field("Sensitivity", &TouchPad::Sensitivity);
        t.Field("ControlType", &TouchPad::ControlType);
        t.Field("HorizontalAxisName", &TouchPad::HorizontalAxisName);
        t.Field("VerticalAxisName", &TouchPad::VerticalAxisName);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnPointerUp(const Engine::PointerEventData& e) override;

    // Where the finger is now; without a pointer the last place read.
    Engine::Vector3 GetInputPosition();
    bool isDragging() const { return dragging; }
    // The last step before Sensitivity is applied; zero again after the finger lifts.
    Engine::Vector3 pointerDelta() const { return track.pointerDelta; }

private:
    WidgetAxes axes;
    bool dragging = false;
    // Meaningful while hasPointer is true; it tells this pad's finger from others.
    int pointerId = Engine::kMousePointerId;
    bool hasPointer = false;
    PadTrack track;
    // Measured in OnEnable, in pixels, and not refreshed while the pad stays enabled.
    float maxScreenSide = 0.f;
    Engine::Vector3 lastInput{0.f};
};

} // namespace Game
