/*
 * Runs lists of calls when a pointer goes down on a widget or comes up: each component takes one
 * kind of pointer event and hands its list, with its own object, to Engine::InvokeCalls. The two
 * share no state, so a widget can carry either or both.
 */
#pragma once
// Separate press and release events for widgets where a button offers only a click.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiCall.h"

class ButtonOnDown : public Engine::Component, public Engine::IPointerDownHandler {
    VANTAGE_COMPONENT("ButtonOnDown")
public:
    std::vector<Engine::UiCall> OnDownEvents;

    template <class B> static void Describe(B& t) { t.Field("OnDownEvents", &ButtonOnDown::OnDownEvents); }

    // The event data is ignored, so the calls are the same whichever pointer pressed.
    void OnPointerDown(const Engine::PointerEventData&) override { Engine::InvokeCalls(OnDownEvents, gameObject()); }
};

class ButtonOnUp : public Engine::Component, public Engine::IPointerUpHandler {
    VANTAGE_COMPONENT("ButtonOnUp")
public:
    std::vector<Engine::UiCall> OnUpEvents;

    template <class B> static void Describe(B& t) { t.Field("OnUpEvents", &ButtonOnUp::OnUpEvents); }

    void OnPointerUp(const Engine::PointerEventData&) override { Engine::InvokeCalls(OnUpEvents, gameObject()); }
};
