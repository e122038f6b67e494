#pragma once
namespace Engine {
// Registers every UI component type (so scene data can name them) and the sprite and font loaders.
void RegisterUiTypes();
} // namespace Engine
