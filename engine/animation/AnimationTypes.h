#pragma once
namespace Engine {
// Registers the animation component types and the clip and controller loaders.
void RegisterAnimationTypes();
} // namespace Engine
