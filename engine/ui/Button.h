#pragma once
// A push button: click on release over the same button; press and release events for hold-style controls.
#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
    VANTAGE_COMPONENT("Button")
public:
    std::vector<UiCall> onClickCalls;
    std::vector<UiCall> onDownCalls;
    std::vector<UiCall> onUpCalls;

    Event<> onClick;
    Event<> onPressed;
    Event<> onReleased;

    template <class B> static void Describe(B& t) {
        DescribeSelectable(t);
        t.Field("onClick", &Button::onClickCalls);
        t.Field("onDown", &Button::onDownCalls);
        t.Field("onUp", &Button::onUpCalls);
        t.Operation("Press", &Button::Press);
    }

    // What a click does, callable from code; does nothing while not interactable.
    void Press();
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Pressed(const PointerEventData& e) override;
    void Released(const PointerEventData& e) override;
};

} // namespace Engine
