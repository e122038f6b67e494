#pragma once
// Prepares the menu before its panels open: normal time, and the level list when it was asked for.
#include "engine/scene/ComponentType.h"
#include "ui/menu/MenuPanelManager.h"

namespace Game {

class MenuPreSetter : public Engine::Component {
    VANTAGE_COMPONENT("MenuPreSetter")
public:
    Engine::Ref<Game::MenuPanelManager> MenuPanelManager;
    Engine::Ref<Engine::Animator> LevelsPanel;

    template <class B> static void Describe(B& t) {
        t.Field("MenuPanelManager", &MenuPreSetter::MenuPanelManager);
        t.Field("LevelsPanel", &MenuPreSetter::LevelsPanel);
    }

    void OnCreate() override;
};

} // namespace Game
