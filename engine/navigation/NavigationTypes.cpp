/*
 * Registers the agent and obstacle component types, which has to happen before scene data naming
 * them is loaded.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

void RegisterNavigationTypes() {
    ComponentType::Register<NavMeshAgent>();
    ComponentType::Register<NavMeshObstacle>();
}

} // namespace Engine
