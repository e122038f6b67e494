/*
 * Makes both controllers known to the component type registry through one call, AIController
 * before DummyPlayer.
 */
#include "character/controllers/ControllerTypes.h"

#include "character/controllers/AIController.h"
#include "character/controllers/DummyPlayer.h"

namespace Game {

void RegisterCharacterControllerTypes() {
    Engine::ComponentType::Register<AIController>();
    Engine::ComponentType::Register<DummyPlayer>();
}

} // namespace Game
