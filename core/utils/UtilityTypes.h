#pragma once

namespace Game {

// Registers the shared kit's component types so scene data can name them.
void RegisterUtilityTypes();

} // namespace Game
