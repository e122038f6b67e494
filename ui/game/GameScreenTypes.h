#pragma once

namespace Game {

// The level's screen components, for scene data.
void RegisterGameScreenTypes();

} // namespace Game
