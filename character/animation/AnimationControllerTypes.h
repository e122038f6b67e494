#pragma once

namespace Game {

// Registers the animation controller's component types so scene data and animation events can name them.
void RegisterAnimationControllerTypes();

} // namespace Game
