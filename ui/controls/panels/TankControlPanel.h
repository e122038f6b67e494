#pragma once
// The tank's panel: the driving stick and fire button feed "Vertical", "Horizontal" and "Fire" like the
// keyboard does; the reload gauge shows how far the gun has loaded its next shell; the get-out button waits
// for the getting-in clip.
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "ui/controls/panels/RegisteredPanel.h"
#include "ui/controls/panels/RideControlPanel.h"

namespace Game {

class TankControlPanel : public RegisteredPanel<TankControlPanel, RideControlPanel> {
    VANTAGE_COMPONENT("TankControlPanel")
public:
    static constexpr const char* kNotInitializedError = "TankControlPanel is not initialized";

    // A filled image: 0 just fired, 1 loaded.
    Engine::Ref<Engine::Image> ReloadIndicator;

    template <class B> static void Describe(B& t) {
        DescribeRide<TankControlPanel>(t);
        t.Field("ReloadIndicator", &TankControlPanel::ReloadIndicator);
    }
};

} // namespace Game
