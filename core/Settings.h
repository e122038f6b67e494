#pragma once
// The game's one persistent key-value settings store, opened on first use in the profile folder.
#include "engine/persist/SettingsStore.h"

namespace Game {

Engine::SettingsStore& Settings();
// Closes the store without saving; the next Settings() opens the current profile folder again.
// For tests and tools that switch profile folders.
void ResetSettings();

} // namespace Game
