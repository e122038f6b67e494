#pragma once
// The level's screen controller. For now what the player's values use: the notice that the pause panel
// opens; the panels, pausing and the end-of-level screens come with the in-level screens.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"

namespace Game {

class UIGame : public Engine::Component {
    VANTAGE_COMPONENT("UIGame")
public:
    Engine::Event<> OnPausePanelOpen;
    Engine::Event<> OnPausePanelClose;
    // Raised as the player leaves the level for the menu.
    Engine::Event<> OnExitInMenu;

    ~UIGame() override;

    // The game scene's screen controller; none outside a level.
    static UIGame* Instance() { return instance_; }

    // Leaves the pause state. Nothing pauses yet, so there is nothing to leave.
    void Resume() {}

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B&) {}

private:
    static inline UIGame* instance_ = nullptr;
};

} // namespace Game
