#pragma once

namespace Game {

// Registers the hero's component types and the stand-ins it calls so scene data can name them.
void RegisterPlayerTypes();

} // namespace Game
