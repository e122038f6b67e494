#pragma once
// Shows, on an on-screen button that tells the player something (get in, weapon, rope), the key that
// works it on a desktop, as the bindings name it: "E", "Space", "Left Shift". Hidden while the player
// plays on a touch screen, and when nothing binds a key to the button.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Game {

class KeyHint : public Engine::Component {
    VANTAGE_COMPONENT("KeyHint")
public:
    // The virtual button the on-screen button stands for ("Action", "Jump").
    std::string Action;
    Engine::Ref<Engine::Text> Label;

    template <class B> static void Describe(B& t) {
        t.Field("Action", &KeyHint::Action);
        t.Field("Label", &KeyHint::Label);
    }

    void OnEnable() override { Refresh(); }
    void OnFrame() override;
    void Refresh();

    // A binding's key name as a label: each word capitalised ("left shift" -> "Left Shift").
    static std::string DisplayName(std::string_view keyName);

private:
    bool touch = false;
};

} // namespace Game
