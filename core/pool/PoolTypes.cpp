/*
 * Adds PoolManager to the engine's component types, needing one call.
 */
#include "core/pool/PoolTypes.h"

#include "core/pool/PoolManager.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterPoolTypes() {
    Engine::ComponentType::Register<PoolManager>();
}

} // namespace Game
