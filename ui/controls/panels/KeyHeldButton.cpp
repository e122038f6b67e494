#include "ui/controls/panels/KeyHeldButton.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/Controls.h"

namespace Game {

void KeyHeldButton::Hold(bool held) {
    if (held == holding) return;
    if (!looked) {
        handler = GetComponent<ButtonHandler>();
        looked = true;
    }
    ButtonHandler* h = handler.get();
    if (!h || h->Name.empty()) return;
    holding = held;
    // A feeder of its own: a finger on the button and the key do not let go of each other's press.
    if (feeder == Engine::VirtualInput::kDefaultFeeder) feeder = Engine::Input::NewFeeder();
    if (held)
        Engine::Input::Press(h->Name, feeder);
    else
        Engine::Input::Release(h->Name, feeder);
}

void KeyHeldButton::OnFrame() {
    // A key already held when the button shows waits for its next press.
    const bool pressed = holding ? Controls::GetButton(Key) : Controls::GetButtonDown(Key);
    Hold(pressed);
}

void KeyHeldButton::OnDisable() {
    Hold(false);
}

} // namespace Game
