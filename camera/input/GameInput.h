#pragma once
// Base of the input presets: each fills the camera input table from one control scheme.
#include <array>

#include "camera/input/InputFilter.h"
#include "camera/input/InputTypes.h"
#include "engine/scene/ComponentType.h"

namespace Game {

using InputArray = std::array<Input, kInputSlotCount>;

class GameInput : public Engine::Component {
public:
    bool ResetInputArray = true; // clear every slot before each update
    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0;

    virtual Game::InputPreset PresetType() const = 0;
    void OnCreate() override;
    virtual void UpdateInput(InputArray& inputs) = 0;

    // Stores the value in an enabled slot and marks it valid; a disabled slot stays as it is.
    static void SetInput(InputArray& inputs, InputType type, InputValue value);
};

} // namespace Game
