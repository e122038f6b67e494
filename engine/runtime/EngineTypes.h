#pragma once

namespace Engine {
// Registers every component type the engine modules provide.
void RegisterEngineTypes();
}
