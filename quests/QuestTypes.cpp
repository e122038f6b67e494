/*
 * Registers the game-event bus as a component type scenes can use.
 */
#include "quests/QuestTypes.h"

#include "engine/scene/ComponentType.h"
#include "quests/GameEventManager.h"

namespace Game {

void RegisterQuestTypes() {
    Engine::ComponentType::Register<GameEventManager>();
}

} // namespace Game
