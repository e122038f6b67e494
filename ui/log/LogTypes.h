#pragma once

namespace Game {

// Registers the HUD message log's component types so scene data can name them.
void RegisterLogTypes();

} // namespace Game
