#pragma once

namespace Game {

// Registers the on-screen control panels and touch widgets so scene data can name them.
void RegisterControlsTypes();

} // namespace Game
