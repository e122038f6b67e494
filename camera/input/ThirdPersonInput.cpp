/*
 * Reads the control axes and buttons into the input table for the third-person scheme. Slots such
 * as Pan and Zoom are not written here.
 */
#include "camera/input/ThirdPersonInput.h"

#include <limits>

#include "ui/controls/Controls.h"

namespace Game {

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    // The idle test is practically exact zero: a stick tilt of 0.01 squares to 0.0001 and still
    // wins over the mouse.
    Engine::Vector2 rotate(Controls::GetAxis(HorizontalRAxis), Controls::GetAxis(VerticalRAxis));
    // An idle look stick leaves the turning to a captured mouse.
    if (rotate.x * rotate.x + rotate.y * rotate.y < std::numeric_limits<float>::min() &&
        Controls::IsCursorLocked())
        rotate = {Controls::GetAxis(MouseXAxis), Controls::GetAxis(MouseYAxis)};
    SetInput(inputs, InputType::Rotate, rotate);
    SetInput(inputs, InputType::Reset, Controls::GetButton(ResetButton));
    // Movement is smoothed per frame: a stick going from 0 to 1 reads about 0.40 in the first
    // frame and 0.65 in the second. The look input above stays unfiltered.
    padFilter.AddSample({Controls::GetAxis(HorizontalAxis), Controls::GetAxis(VerticalAxis)});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    // Released buttons are stored too, as valid slots holding false, so Valid alone does not mean
    // pressed.
    SetInput(inputs, InputType::Aim, Controls::GetButton(AimButton));
    SetInput(inputs, InputType::Fire, Controls::GetButton(FireButton));
    SetInput(inputs, InputType::Crouch, Controls::GetButton(CrouchButton));
    SetInput(inputs, InputType::Walk, Controls::GetButton(WalkButton));
    SetInput(inputs, InputType::Jump, Controls::GetButton(JumpButton));
    SetInput(inputs, InputType::Sprint, Controls::GetButton(SprintButton));
    SetInput(inputs, InputType::MeleeArm, Controls::GetButton(JabButton));
    SetInput(inputs, InputType::MeleeFoot, Controls::GetButton(CrossButton));
    SetInput(inputs, InputType::ShootRope, Controls::GetButton(ShootRopeButton));
    SetInput(inputs, InputType::Fly, Controls::GetButton(FlyButton));
    SetInput(inputs, InputType::Action, Controls::GetButton(ActionButton));
}

} // namespace Game
