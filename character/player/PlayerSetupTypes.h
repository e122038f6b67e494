#pragma once

namespace Game {

// Registers the player manager, the hero initializer, the cloak fixes and the hero parts they name,
// so scene data can name them.
void RegisterPlayerSetupTypes();

} // namespace Game
