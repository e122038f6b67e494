#pragma once

namespace Game {

// Registers the types of the hero's powers (the tweener, buffs, super-power items and their registry)
// so scene data can author them.
void RegisterPowerTypes();

} // namespace Game
