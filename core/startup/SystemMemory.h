#pragma once
// The device's physical memory.
#include <cstdint>

namespace Game::SystemMemory {

// Megabytes of physical memory; 0 when the system does not say.
int64_t Megabytes();

} // namespace Game::SystemMemory
