#pragma once
// Registers the sector grid's and the stash's component types so scene data can name them.

namespace Game {

void RegisterSectorTypes();

} // namespace Game
