#pragma once
// The tank's panel: the driving stick and fire button feed "Vertical", "Horizontal" and "Fire" like the
// keyboard does; the reload gauge shows how far the gun has loaded its next shell.
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "ui/controls/panels/ControlPanel.h"

namespace Game {

class TankControlPanel : public ControlPanel {
    VANTAGE_COMPONENT("TankControlPanel")
public:
    // A filled image: 0 just fired, 1 loaded.
    Engine::Ref<Engine::Image> ReloadIndicator;

    template <class B> static void Describe(B& t) {
        DescribePanel(t);
        t.Field("ReloadIndicator", &TankControlPanel::ReloadIndicator);
    }
};

} // namespace Game
