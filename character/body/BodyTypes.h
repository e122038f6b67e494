#pragma once

namespace Game {

// Registers the body's component types so scene data can name them.
void RegisterBodyTypes();

} // namespace Game
