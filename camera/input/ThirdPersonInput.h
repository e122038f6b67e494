/*
 * Names the axes and buttons of the third-person preset as compile-time strings and declares the
 * UpdateInput override, which receives the caller's input array by reference.
 */
#pragma once
// The preset the game plays with: sticks and on-screen buttons through the controls layer.
#include "camera/input/GameInput.h"

namespace Game {

class ThirdPersonInput : public GameInput {
    VANTAGE_COMPONENT("ThirdPersonInput")
public:
    // These are plain C strings, so a literal misspelled elsewhere still compiles; refer to the
    // constants wherever the same control is meant.
    static constexpr const char* HorizontalAxis = "Horizontal";
    static constexpr const char* VerticalAxis = "Vertical";
    static constexpr const char* HorizontalRAxis = "Horizontal_R";
    static constexpr const char* VerticalRAxis = "Vertical_R";
    static constexpr const char* MouseXAxis = "Mouse X";
    static constexpr const char* MouseYAxis = "Mouse Y";
    static constexpr const char* ResetButton = "Reset";
    static constexpr const char* AimButton = "Aim";
    static constexpr const char* FireButton = "Fire";
    static constexpr const char* CrouchButton = "Crouch";
    static constexpr const char* WalkButton = "Walk";
    static constexpr const char* JumpButton = "Jump";
    static constexpr const char* SprintButton = "Sprint";
    static constexpr const char* JabButton = "Jab";
    static constexpr const char* CrossButton = "Cross";
    static constexpr const char* ShootRopeButton = "ShootRope";
    static constexpr const char* FlyButton = "Fly";
    static constexpr const char* ActionButton = "Action";

    // Constant and free of state, so it can be asked before the first UpdateInput.
    Game::InputPreset PresetType() const override { return Game::InputPreset::ThirdPerson; }
    void UpdateInput(InputArray& inputs) override;
};

} // namespace Game
