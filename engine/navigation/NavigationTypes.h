#pragma once

namespace Engine {

// Registers the navigation components so scene data can name them.
void RegisterNavigationTypes();

} // namespace Engine
