#pragma once

namespace Game {

// Registers the item components so scene data can author them.
void RegisterItemTypes();

} // namespace Game
