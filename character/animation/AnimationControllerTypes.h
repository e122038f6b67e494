#pragma once

namespace Game {

// Registers the animation controller's component types and those of the hero's powers so scene data and
// animation events can name them.
void RegisterAnimationControllerTypes();

} // namespace Game
