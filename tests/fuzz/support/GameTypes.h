#pragma once
// For the targets whose inputs may name any component type of the game (scenes, object templates).
#include "app/ProjectSettings.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace Fuzz {

// Once per process: Setup, then every type the game registers.
inline void SetupWithGameTypes() {
    static const bool done = [] {
        Setup();
        Vantage::RegisterAllTypes();
        return true;
    }();
    (void)done;
}

} // namespace Fuzz
