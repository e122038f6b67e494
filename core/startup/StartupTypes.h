#pragma once

namespace Game {

// Registers the start-up scenes' component types so scene data can name them.
void RegisterStartupTypes();

} // namespace Game
