#pragma once
// The stats upgrade screen. For now its tabs, settable when a hero model is wired up, and the level each
// upgrade step needs; the upgrade rows and their buying come with the upgrade screen.
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/upgrade/UpgradePanel.h"

namespace Game {

class UpgradeManager : public Engine::Component {
    VANTAGE_COMPONENT("UpgradeManager")
public:
    static constexpr int MaxUpgradeCount = 5;

    std::vector<UpgradePanel> Panels;
    std::vector<int> LevelPerStatLevel;
    Engine::Ref<Engine::SceneObject> tip;

    ~UpgradeManager() override;
    // The registered manager, else the scene's own on first use; none when the scene has none.
    static UpgradeManager* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("Panels", &UpgradeManager::Panels);
        t.Field("LevelPerStatLevel", &UpgradeManager::LevelPerStatLevel);
        t.Field("tip", &UpgradeManager::tip);
    }

private:
    static inline UpgradeManager* instance_ = nullptr;
};

} // namespace Game
