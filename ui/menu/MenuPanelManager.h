#pragma once
// Shows one panel at a time in the menu and game scenes. A panel is an object with a state machine
// whose boolean "Open" drives its show and hide animation.
#include "core/startup/FrontEndLinks.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"

namespace Game {

class MenuPanelManager : public MenuPanels {
    VANTAGE_COMPONENT("MenuPanelManager")
public:
    static constexpr const char* AnimKey = "Open";

    // Enabled only while rewarded videos are available.
    Engine::Ref<Engine::Button> moneyButton;
    Engine::Ref<Engine::Button> gemsButton;
    // Played on every panel change when set and active.
    Engine::Ref<Engine::AudioSource> sound;

    template <class B> static void Describe(B& t) {
        t.Field("FirstOpen", &MenuPanelManager::FirstOpen);
        t.Field("moneyButton", &MenuPanelManager::moneyButton);
        t.Field("gemsButton", &MenuPanelManager::gemsButton);
        t.Field("sound", &MenuPanelManager::sound);
        t.Operation("ResetSaves", &MenuPanelManager::ResetSaves);
        t.Operation("ExitApplication", &MenuPanelManager::ExitApplication);
    }

    void OnStart() override;

    Engine::Animator* GetCurrentPanel() const { return _currentPanelAnimator.get(); }
    // Shows the panel and hides the current one; nothing when it is already shown.
    void OpenPanel(Engine::Animator* panel);
    // Toggles the panel against FirstOpen: a second switch to the shown panel returns to FirstOpen.
    void SwitchPanel(Engine::Animator* panel);
    void ResetSaves();
    void ExitApplication();

private:
    void CloseCurrent();
    void PlaySound();

    Engine::Ref<Engine::Animator> _currentPanelAnimator;
};

} // namespace Game
