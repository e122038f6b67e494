#pragma once
namespace Engine {
// Registers the rendering components for scene data and the mesh, material and texture asset loaders.
void RegisterRenderTypes();
} // namespace Engine
