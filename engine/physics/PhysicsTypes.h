#pragma once

namespace Engine {

// Registers every physics component type so scene data can name them.
void RegisterPhysicsTypes();

} // namespace Engine
