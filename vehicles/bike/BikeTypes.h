#pragma once

namespace Game {

// The bicycle, the motorcycle and their parts.
void RegisterBikeTypes();

} // namespace Game
