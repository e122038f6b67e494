#pragma once

namespace Game {

// Registers the pool's component types so scene data can name them.
void RegisterPoolTypes();

} // namespace Game
