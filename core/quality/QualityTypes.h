#pragma once

namespace Game {

// Registers the quality components so scene data can name them.
void RegisterQualityTypes();

} // namespace Game
