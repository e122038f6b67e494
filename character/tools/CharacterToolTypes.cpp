/*
 * Registers the four character tool components with the engine in one call; a further tool needs
 * its header and a Register line here.
 */
#include "character/tools/CharacterToolTypes.h"

#include "character/tools/PlayerKiller.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "character/tools/PlayerSwitchTest.h"
#include "character/tools/TestsHelper.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterCharacterToolTypes() {
    Engine::ComponentType::Register<Tools::TestsHelper>();
    Engine::ComponentType::Register<PlayerKiller>();
    Engine::ComponentType::Register<PlayerSwitchTest>();
    Engine::ComponentType::Register<PlayerSetuperHelper>();
}

} // namespace Game
