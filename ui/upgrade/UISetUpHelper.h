#pragma once
// On a hero model's HUD: the upgrade screen tabs that go with this model, handed to the upgrade screen
// when the model is wired into a scene.
#include <vector>

#include "engine/scene/ComponentType.h"
#include "ui/upgrade/UpgradePanel.h"

namespace Game {

class UISetUpHelper : public Engine::Component {
    VANTAGE_COMPONENT("UISetUpHelper")
public:
    std::vector<UpgradePanel> Panels;

    template <class B> static void Describe(B& t) { t.Field("Panels", &UISetUpHelper::Panels); }
};

} // namespace Game
