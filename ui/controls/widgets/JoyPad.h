#pragma once
// The aim joypad: a stick whose base the finger drags along, combined with a swipe pad; a moving finger
// drives the pad, a resting one the stick.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/widgets/PadDelta.h"
#include "ui/controls/widgets/WidgetAxes.h"
#include "ui/controls/widgets/WidgetOptions.h"

namespace Game {

class JoyPad : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
    VANTAGE_COMPONENT("JoyPad")
public:
    using AxisOption = WidgetAxisOption;
    using ControlStyle = WidgetControlStyle;

    int MovementRange = 100;
    Engine::Ref<Engine::RectTransform> Thumb;
    Engine::Ref<Engine::RectTransform> Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1.f;
    // The dead zone as a fraction of the range.
    float JoySensitivityLimit = 0.f;
    float Multipler = 1.f;
    bool UsePad = true;

    template <class B> static void Describe(B& t) {
        t.Field("MovementRange", &JoyPad::MovementRange);
        t.Field("Thumb", &JoyPad::Thumb);
        t.Field("Base", &JoyPad::Base);
        t.Field("AxesToUse", &JoyPad::AxesToUse);
        t.Field("HorizontalAxisName", &JoyPad::HorizontalAxisName);
        t.Field("VerticalAxisName", &JoyPad::VerticalAxisName);
        t.Field("PadControlStyle", &JoyPad::PadControlStyle);
        t.Field("UseJoy", &JoyPad::UseJoy);
        t.Field("JoySensitivity", &JoyPad::JoySensitivity);
        t.Field("JoySensitivityLimit", &JoyPad::JoySensitivityLimit);
        t.Field("Multipler", &JoyPad::Multipler);
        t.Field("UsePad", &JoyPad::UsePad);
        t.Operation("ResetJoyPad", &JoyPad::ResetJoyPad);
        t.Operation("ResetJoypadPosition", &JoyPad::ResetJoypadPosition);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnPointerUp(const Engine::PointerEventData& e) override;

    void ResetJoyPad();
    // A pointer going down as if on the pad; none resets it.
    void Press(const Engine::PointerEventData* e);
    void ResetJoypadPosition();
    void InitializeComponents();
    // The first-run step: the pad's reference starts at the thumb.
    void FirstRun();
    Engine::Vector3 GetJoyValue(Engine::Vector3 localThumbPos) const;
    // A dead zone of the first minLimit * maxVal units, then linear up to maxVal at the full range.
    static float ClampTwoSided(float subject, float maxVal, float minLimit);

    bool isDragging() const { return dragging; }
    Engine::Vector3 pointerDelta() const { return track.pointerDelta; }

private:
    WidgetAxes axes;
    Engine::Vector3 thumbStartPosition{0.f};
    Engine::Vector3 baseStartPosition{0.f};
    bool initialized = false;
    PadTrack track;
    bool dragging = false;
    bool hasPointer = false;
    int pointerId = Engine::kMousePointerId;
    float maxScreenSide = 0.f;
};

} // namespace Game
