/*
 * Registers the sector manager, the stash and its helper with the engine's type registry, in one
 * call for startup code.
 */
#include "core/sectors/SectorTypes.h"

#include "core/sectors/SectorManager.h"
#include "core/sectors/StashHelper.h"
#include "core/sectors/StashManager.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterSectorTypes() {
    Engine::ComponentType::Register<SectorManager>();
    Engine::ComponentType::Register<StashManager>();
    Engine::ComponentType::Register<StashHelper>();
}

} // namespace Game
