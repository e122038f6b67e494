#pragma once
#include "engine/scene/FieldCodec.h"
// A value in [minValue, maxValue] set by pressing or dragging along the slider, shown by a fill and a handle.
#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
    VANTAGE_COMPONENT("Slider")
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Stretched from the start to the value along the direction.
    Ref<RectTransform> fillRect;
    // Placed at the value; the handle's parent is the track the pointer is measured on.
    Ref<RectTransform> handleRect;
    std::vector<UiCall> onValueChangedCalls;
    Event<float> onValueChanged;

    template <class B> static void Describe(B& t) {
        DescribeSelectable(t);
        t.Field("minValue", &Slider::minValue);
        t.Field("maxValue", &Slider::maxValue);
        t.Field("value", &Slider::value);
        t.Field("wholeNumbers", &Slider::wholeNumbers);
        t.Field("direction", &Slider::direction);
        t.Field("fillRect", &Slider::fillRect);
        t.Field("handleRect", &Slider::handleRect);
        t.Field("onValueChanged", &Slider::onValueChangedCalls);
        t.Operation("SetValue", &Slider::SetValueNotify);
    }

    // Clamped (and rounded with wholeNumbers); notifies when the value changes.
    void SetValue(float v, bool notify = true);
    void SetValueNotify(float v) { SetValue(v, true); }
    void SetValueWithoutNotify(float v) { SetValue(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnStart() override { UpdateVisuals(); }
    void OnFrame() override;

private:
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();
    float Clean(float v) const;
};

} // namespace Engine

// Authored by name in scene data.
VANTAGE_ENUM_NAMES(Engine::SliderDirection, {Engine::SliderDirection::LeftToRight, "LeftToRight"}, {Engine::SliderDirection::RightToLeft, "RightToLeft"}, {Engine::SliderDirection::BottomToTop, "BottomToTop"}, {Engine::SliderDirection::TopToBottom, "TopToBottom"})
