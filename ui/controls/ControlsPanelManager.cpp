/*
 * Keeps the on-screen control panels in a map by kind and has one of them active at a time.
 * OnCreate fills the map and opens the first panel, found by following the menu switchers'
 * FirstOpen links; later changes go through SwitchPanel, which closes the old panel and opens the
 * new one. Sub-panel requests that arrive while the map is empty are remembered, and
 * CurrentSubPanel can report them.
 */
#include "ui/controls/ControlsPanelManager.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/Controls.h"
#include "ui/controls/panels/SubPanel.h"
#include "ui/controls/panels/SubPanelsController.h"
#include "ui/menu/MenuPanelManager.h"

namespace Game {

ControlsPanelManager::~ControlsPanelManager() {
    // Cleared only if it still points here, so a manager that has since taken over stays
    // registered.
    if (instance_ == this) instance_ = nullptr;
}

ControlsPanelManager* ControlsPanelManager::Instance() {
    if (instance_) return instance_;
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return nullptr;
    // The known path is tried first, and the search of the whole scene is the fallback. The result
    // is cached until that manager goes, and may be a manager whose OnCreate hasn't run yet.
    if (Engine::SceneObject* root = rt->scene().Find(kControlsRootPath))
        instance_ = root->GetComponent<ControlsPanelManager>();
    if (!instance_) instance_ = rt->scene().FindObjectOfType<ControlsPanelManager>();
    return instance_;
}

void ControlsPanelManager::SetControlsSubPanel(ControlsType controlsType, int index) {
    Controls::SetControlsSubPanel(controlsType, index);
}

void ControlsPanelManager::OnCreate() {
    instance_ = this;
    SetUpPanels();
    MenuPanelManager* switcher = PanelManager();
    // A root with neither panels nor a switcher is a HUD without on-screen controls.
    if (!switcher && panels.empty()) return;
    if (!switcher) {
        Engine::Log::Write(Engine::LogLevel::Info, kCheckFirstOpenLog, gameObject().name());
        throw std::invalid_argument(kNoFirstPanelError);
    }
    ControlPanel* first = GetControlPanel(*switcher);
    activePanel = first;
    first->OnOpen();
}

void ControlsPanelManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

MenuPanelManager* ControlsPanelManager::PanelManager() {
    if (!panelManager) panelManager = GetComponent<MenuPanelManager>();
    return panelManager.get();
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    std::vector<ControlPanel*> found;
    gameObject().GetComponentsInChildren<ControlPanel>(found, true);
    for (ControlPanel* panel : found) {
        // Sub-panels are ControlPanels too, and would otherwise compete with the main panels for a
        // kind's place in the map.
        if (dynamic_cast<SubPanel*>(panel)) continue;
        // emplace leaves an existing entry alone, so the first panel found of a kind wins.
        if (!panels.emplace(panel->GetPanelType(), Engine::Ref<ControlPanel>(panel)).second)
            Engine::Log::Error("ControlsPanelManager: a second panel of kind " +
                                   std::to_string(static_cast<int>(panel->GetPanelType())) + " is ignored",
                               panel->gameObject().name());
    }
}

// Goes from switcher to the object it opens first, until that object carries a ControlPanel. If
// the chain ends sooner, the log names the last object reached and the call throws.
ControlPanel* ControlsPanelManager::GetControlPanel(MenuPanelManager& menuPanelManager) {
    MenuPanelManager* switcher = &menuPanelManager;
    Engine::SceneObject* last = &menuPanelManager.gameObject();
    while (switcher) {
        Engine::Animator* firstOpen = switcher->FirstOpen.get();
        if (!firstOpen) break;
        last = &firstOpen->gameObject();
        if (ControlPanel* panel = last->GetComponent<ControlPanel>()) return panel;
        MenuPanelManager* next = last->GetComponent<MenuPanelManager>();
        // A switcher whose first panel is itself would loop for ever.
        switcher = next == switcher ? nullptr : next;
    }
    Engine::Log::Write(Engine::LogLevel::Info, kCheckFirstOpenLog, last->name());
    throw std::invalid_argument(kNoFirstPanelError);
}

void ControlsPanelManager::SwitchPanel(ControlsType controlsType) {
    auto it = panels.find(controlsType);
    if (it == panels.end())
        throw std::out_of_range("ControlsPanelManager: no panel of kind " +
                                std::to_string(static_cast<int>(controlsType)));
    ControlPanel* next = it->second.get();
    // Asking for the panel already open does nothing, so its OnOpen isn't run twice.
    if (!next || next == activePanel.get()) return;
    if (ControlPanel* current = activePanel.get()) current->OnClose();
    if (MenuPanelManager* switcher = PanelManager()) switcher->OpenPanel(next->GetPanelAnimator());
    next->OnOpen();
    // Set last, so while OnClose and OnOpen run here activePanel still names the old panel.
    activePanel = next;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType controlsType, int subPanelIndex) {
    // No panels are known yet, so the choice is kept for CurrentSubPanel; a later request for the
    // same kind replaces it, and an index outside the range is dropped.
    if (panels.empty()) {
        if (subPanelIndex >= 0 && subPanelIndex < kRememberedSubPanels)
            rememberedSubPanels[controlsType] = subPanelIndex;
        return;
    }
    SwitchPanel(controlsType);
    // Runs even when the panel was already active, so this also changes sub-panels within the open
    // panel.
    if (auto* controller = dynamic_cast<SubPanelsController*>(activePanel.get())) controller->OnOpen(subPanelIndex);
}

Engine::Transform* ControlsPanelManager::GetControlPanel(ControlsType controlsType) {
    // Rebuilds the map on each call, so the lookup doesn't rely on OnCreate having run.
    SetUpPanels();
    auto it = panels.find(controlsType);
    if (it == panels.end() || !it->second)
        throw std::out_of_range("ControlsPanelManager: no panel of kind " +
                                std::to_string(static_cast<int>(controlsType)));
    return &it->second->transform();
}

// Gives -1 when there is no sub-panel to tell of. A panel in the map takes precedence, and the
// remembered index counts only for kinds that are not in it.
int ControlsPanelManager::CurrentSubPanel(ControlsType controlsType) const {
    auto it = panels.find(controlsType);
    if (it != panels.end()) {
        auto* controller = dynamic_cast<SubPanelsController*>(it->second.get());
        return controller ? controller->currentPanelIndex : -1;
    }
    auto remembered = rememberedSubPanels.find(controlsType);
    return remembered == rememberedSubPanels.end() ? -1 : remembered->second;
}

} // namespace Game
