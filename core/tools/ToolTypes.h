#pragma once

namespace Game {

// Registers the scene set-up tools so scene data can name them.
void RegisterToolTypes();

} // namespace Game
