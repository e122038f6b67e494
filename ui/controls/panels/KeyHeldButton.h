#pragma once
// Lets a desktop key work an on-screen hold button: while the key's binding is held, the button's own
// virtual button is held as a finger on it would hold it. The key goes through the button, so a button
// that is hidden (no rope without stamina, no take-off during the fly buttons' cool-down) takes no key.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "ui/controls/buttons/ButtonHandler.h"

namespace Game {

class KeyHeldButton : public Engine::Component {
    VANTAGE_COMPONENT("KeyHeldButton")
public:
    // The binding of the key ("Rope"), not the button's own name ("ShootRope").
    std::string Key;

    template <class B> static void Describe(B& t) { t.Field("Key", &KeyHeldButton::Key); }

    void OnFrame() override;
    void OnDisable() override;

private:
    void Hold(bool held);
    Engine::Ref<ButtonHandler> handler;
    bool looked = false;
    bool holding = false;
    Engine::VirtualInput::Feeder feeder = Engine::VirtualInput::kDefaultFeeder;
};

} // namespace Game
