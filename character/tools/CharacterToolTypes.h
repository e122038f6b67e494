#pragma once

namespace Game {

// Registers the character test tools and the set-up record so scene data can name them.
void RegisterCharacterToolTypes();

} // namespace Game
