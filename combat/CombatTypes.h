#pragma once

namespace Game {

// Registers the explosion and projectile components so scene data can author them.
void RegisterCombatTypes();

} // namespace Game
