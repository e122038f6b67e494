#pragma once
// The menu's first-run check: until the performance detection has run once, the menu hands over to it.
#include "core/startup/FrontEndLinks.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class PerformanceDetectingManager : public Engine::Component {
    VANTAGE_COMPONENT("PerformanceDetectingManager")
public:
    Engine::Ref<Game::MenuPanels> MenuPanelManager;

    template <class B> static void Describe(B& t) {
        t.Field("MenuPanelManager", &PerformanceDetectingManager::MenuPanelManager);
    }

    void OnStart() override;
};

} // namespace Game
