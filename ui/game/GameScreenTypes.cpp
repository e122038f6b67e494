/*
 * Registers the level's screen component types by name of class; a new one needs its own line
 * here.
 */
#include "ui/game/GameScreenTypes.h"

#include "ui/game/UIGame.h"
#include "ui/upgrade/UISetUpHelper.h"
#include "ui/hud/RadioStationButton.h"

namespace Game {

void RegisterGameScreenTypes() {
    Engine::ComponentType::Register<UIGame>();
    Engine::ComponentType::Register<UISetUpHelper>();
    Engine::ComponentType::Register<RadioStationButton>();
}

} // namespace Game
