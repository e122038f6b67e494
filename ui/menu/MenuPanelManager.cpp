/*
 * Tracks one current panel and changes it by closing the old one, activating the new one and
 * playing a sound. OpenPanel ignores the panel already shown, while SwitchPanel takes that case as
 * a request to go back to FirstOpen.
 */
#include "ui/menu/MenuPanelManager.h"

#include "core/profile/BaseProfile.h"
#include "core/utils/Constants.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Game {
namespace {

// A panel whose state machine is not ready is skipped, since it has no parameter to set yet.
void SetOpen(Engine::Animator& panel, bool open) {
    if (panel.isInitialized() && panel.hasController()) panel.SetBool(MenuPanelManager::AnimKey, open);
}

bool InMenuScene() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime && runtime->scenes().activeSceneName() == Constants::SceneName(Constants::Scenes::Menu);
}

} // namespace

void MenuPanelManager::OnStart() {
    // A panel opened before the start wins over FirstOpen; passing it to OpenPanel again returns
    // at once, without a second sound.
    if (FirstOpen && !_currentPanelAnimator)
        OpenPanel(FirstOpen.get());
    else
        OpenPanel(_currentPanelAnimator.get());
}

void MenuPanelManager::CloseCurrent() {
    Engine::Animator* current = _currentPanelAnimator.get();
    if (!current) return;
    // The flag is cleared while the object is still active. The current reference is left as it
    // was, so callers replace it themselves.
    SetOpen(*current, false);
    current->gameObject().SetActive(false);
}

void MenuPanelManager::PlaySound() {
    Engine::AudioSource* source = sound.get();
    if (source && source->isActiveAndEnabled()) source->Play();
}

void MenuPanelManager::OpenPanel(Engine::Animator* panel) {
    if (!panel || panel == _currentPanelAnimator.get()) return;
    CloseCurrent();
    panel->gameObject().SetActive(true);
    SetOpen(*panel, true);
    _currentPanelAnimator = panel;
    PlaySound();
    if (gameObject().name() == "MenuManager" && InMenuScene()) Engine::Log::Info("主界面");
}

void MenuPanelManager::SwitchPanel(Engine::Animator* panel) {
    if (!panel) return;
    if (panel == _currentPanelAnimator.get()) {
        CloseCurrent();
        if (Engine::Animator* first = FirstOpen.get()) {
            first->gameObject().SetActive(true);
            SetOpen(*first, false);
        }
        // With FirstOpen unset this leaves no current panel, and the next OpenPanel has nothing to
        // close.
        _currentPanelAnimator = FirstOpen;
    } else {
        CloseCurrent();
        SetOpen(*panel, false);
        panel->gameObject().SetActive(true);
        _currentPanelAnimator = panel;
    }
    PlaySound();
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RequestQuit();
}

} // namespace Game
