#pragma once
// Holds a named virtual button while a finger is down on its widget; also presses other names for
// widgets that hold buttons on their own (the look area holds "Aim" and "Fire").
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/PointerEvents.h"

namespace Game {

class ButtonHandler : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
    VANTAGE_COMPONENT("ButtonHandler")
public:
    // Empty: the widget holds no button of its own.
    std::string Name;

    template <class B> static void Describe(B& t) {
        t.Field("Name", &ButtonHandler::Name);
        t.Operation("SetDownState", &ButtonHandler::SetDownState);
        t.Operation("SetUpState", &ButtonHandler::SetUpState);
    }

    void OnPointerDown(const Engine::PointerEventData&) override {
        if (!Name.empty()) SetDownState(Name);
    }
    void OnPointerUp(const Engine::PointerEventData&) override {
        if (!Name.empty()) SetUpState(Name);
    }
    // A hidden or disabled widget gets no release, so it lets go of what it holds.
    void OnDisable() override;

    void SetDownState(const std::string& button);
    void SetUpState(const std::string& button);

private:
    Engine::VirtualInput::Feeder Feeder();
    Engine::VirtualInput::Feeder feeder = Engine::VirtualInput::kDefaultFeeder;
    std::vector<std::string> held;
};

} // namespace Game
