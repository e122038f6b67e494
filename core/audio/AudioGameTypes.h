#pragma once

namespace Game {
// The audio components and the sound-on-state behaviour, for scene data to name them.
void RegisterAudioGameTypes();
} // namespace Game
