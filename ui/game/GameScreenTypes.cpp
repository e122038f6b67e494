#include "ui/game/GameScreenTypes.h"

#include "ui/game/UIGame.h"

namespace Game {

void RegisterGameScreenTypes() {
    Engine::ComponentType::Register<UIGame>();
}

} // namespace Game
