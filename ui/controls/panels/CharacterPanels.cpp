/*
 * Switches the three character widgets on opening and closing; a reference that yields nothing is
 * skipped.
 */
#include "ui/controls/panels/CharacterPanels.h"

namespace Game {

void CharacterWidgets::Open() const {
    // Undoes any earlier swap, so each opening starts with the look pad on and the aim joypad off.
    if (JoyPad* aim = AimJoystick.get()) aim->SetEnabled(false);
    if (TouchPad* look = RotatePad.get()) look->SetEnabled(true);
    if (Joystick* move = MoveJoystick.get()) move->SetEnabled(true);
}

void CharacterWidgets::Close() const {
    if (JoyPad* aim = AimJoystick.get()) aim->SetEnabled(false);
    if (TouchPad* look = RotatePad.get()) look->SetEnabled(false);
    if (Joystick* move = MoveJoystick.get()) move->SetEnabled(false);
}

} // namespace Game
