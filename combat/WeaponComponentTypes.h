#pragma once

namespace Game {

// Registers the weapons, the ammunition, the weapon chooser and the visual effects so scene data can
// author them, and the animation behaviour that starts melee blows.
void RegisterWeaponComponentTypes();

} // namespace Game
