/*
 * Leaves the menu alone if the detection flag is stored; otherwise hides the opening panel and
 * starts the loader found through GetComponent.
 */
#include "core/startup/PerformanceDetectingManager.h"

#include "core/profile/BaseProfile.h"
#include "core/startup/DetectionFlag.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void PerformanceDetectingManager::OnStart() {
    if (BaseProfile::ResolveValue<bool>(DetectionFlag::Key(), false)) return;
    if (Game::MenuPanels* panels = MenuPanelManager.get()) {
        if (Engine::Animator* first = panels->FirstOpen.get()) first->gameObject().SetActive(false);
        // Cleared so the switcher has no panel to open when it starts.
        panels->FirstOpen.reset();
    }
    if (auto* loader = GetComponent<DelayedSceneLoad>()) loader->Load();
}

} // namespace Game
