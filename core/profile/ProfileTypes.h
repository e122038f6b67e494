#pragma once

namespace Game {

// Registers the profile's and the timers' component types, so scene data can name them, and every
// kind of value the profile stores.
void RegisterProfileTypes();

} // namespace Game
