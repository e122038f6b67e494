/*
 * Resets the time scale and, on a Levels request, swaps the manager's FirstOpen for LevelsPanel,
 * then clears the request so it works once.
 */
#include "ui/menu/MenuPreSetter.h"

#include "engine/time/Clock.h"
#include "ui/menu/MApplication.h"

namespace Game {

void MenuPreSetter::OnCreate() {
    Engine::Time::SetTimeScale(1.f);
    if (MApplication::MenuState != Constants::MenuState::Levels) return;
    if (Game::MenuPanelManager* panels = MenuPanelManager.get()) panels->FirstOpen = LevelsPanel;
    MApplication::MenuState = Constants::MenuState::None;
}

} // namespace Game
