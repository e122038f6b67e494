/*
 * Sets up the presets' smoothing filters and gives them one gated way to write a slot, which
 * leaves disabled slots untouched.
 */
#include "camera/input/GameInput.h"

namespace Game {

void GameInput::OnCreate() {
    mouseFilter = InputFilter(10, 0.5f);
    padFilter = InputFilter(10, 0.6f);
    ResetInputArray = true;
}

void GameInput::SetInput(InputArray& inputs, InputType type, InputValue value) {
    Input& slot = inputs[static_cast<size_t>(type)];
    if (!slot.Enabled) return;
    slot.Value = std::move(value);
    slot.Valid = true;
}

} // namespace Game
