#pragma once

namespace Game {

// The progression components and state behaviours, for scene and controller data, and the player
// values' part of the progress reset.
void RegisterProgressionTypes();

} // namespace Game
