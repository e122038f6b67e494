#pragma once
// Registers the screen markers' component types (and the marking search's) so scene data can name them.

namespace Game {

void RegisterMarkTypes();

} // namespace Game
