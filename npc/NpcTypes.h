#pragma once

namespace Game {

// The NPC components, for scene and template data.
void RegisterNpcTypes();

} // namespace Game
