#pragma once

namespace Game {

// Registers the types of the hero's powers (the tweener, the rope, buffs, super-power items and their
// registry, the limb IK and the animation hooks) so scene data can author them.
void RegisterPowerTypes();

} // namespace Game
