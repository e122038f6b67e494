#pragma once
// The on-screen control panels. For now only which sub-panel of each panel kind is shown; the panels'
// widgets come with the controls work.
#include <map>

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "ui/controls/ControlsType.h"

namespace Game {

class ControlsPanelManager : public Engine::Component {
    VANTAGE_COMPONENT("ControlsPanelManager")
public:
    static constexpr int kSubPanelCount = 2;

    ~ControlsPanelManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The registered manager, else the scene's one; may be none.
    static ControlsPanelManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<ControlsPanelManager>();
        return instance_;
    }

    // Opens that panel kind on the given sub-panel; an index out of range changes nothing.
    static void SetControlsSubPanel(ControlsType controlsType, int index) {
        if (ControlsPanelManager* manager = Instance()) manager->ShowSubPanel(controlsType, index);
    }

    // -1 while the kind never showed one.
    int CurrentSubPanel(ControlsType controlsType) const {
        auto it = subPanels.find(controlsType);
        return it == subPanels.end() ? -1 : it->second;
    }

    void OnCreate() override {
        if (!instance_) instance_ = this;
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class B> static void Describe(B&) {}

private:
    void ShowSubPanel(ControlsType controlsType, int index) {
        if (index < 0 || index >= kSubPanelCount) return;
        subPanels[controlsType] = index;
    }

    static inline ControlsPanelManager* instance_ = nullptr;
    std::map<ControlsType, int> subPanels;
};

} // namespace Game
