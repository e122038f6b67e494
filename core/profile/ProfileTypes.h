#pragma once

namespace Game {

// Registers the profile's and the timers' component types, so scene data can name them, and the
// value kinds the profile needs to read back at start-up.
void RegisterProfileTypes();

} // namespace Game
