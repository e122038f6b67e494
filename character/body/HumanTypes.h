#pragma once

namespace Game {

// Registers the humanoid body's and its sensors' component types so scene data can name them.
void RegisterHumanTypes();

} // namespace Game
