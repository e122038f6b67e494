/*
 * Works out physical memory from the system's page count and page size.
 */
#include "core/startup/SystemMemory.h"

#include <unistd.h>

namespace Game::SystemMemory {

int64_t Megabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 for a value it cannot determine.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened first, so the byte product does not overflow where long has 32 bits.
    return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
}

} // namespace Game::SystemMemory
