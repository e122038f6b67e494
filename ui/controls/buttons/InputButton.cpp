/*
 * Polls the named virtual button each frame and passes a press on to the Button component.
 */
#include "ui/controls/buttons/InputButton.h"

#include "engine/scene/SceneObject.h"
#include "ui/controls/Controls.h"

namespace Game {

void InputButton::OnFrame() {
    if (!Controls::GetButtonDown(InputButtonName)) return;
    // Looked up once, at the first press; even a failed lookup is not repeated.
    if (!buttonLooked) {
        button = GetComponent<Engine::Button>();
        buttonLooked = true;
    }
    if (Engine::Button* b = button.get()) b->Press();
}

} // namespace Game
