#pragma once
// Clicks the button on its object when the named virtual button goes down, so a key or gamepad button
// bound to that name works the on-screen button.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Game {

class InputButton : public Engine::Component {
    VANTAGE_COMPONENT("InputButton")
public:
    std::string InputButtonName;

    template <class B> static void Describe(B& t) { t.Field("InputButtonName", &InputButton::InputButtonName); }

    void OnFrame() override;

private:
    Engine::Ref<Engine::Button> button;
    bool buttonLooked = false;
};

} // namespace Game
