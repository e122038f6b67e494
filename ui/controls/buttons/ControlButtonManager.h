/*
 * Feeds one virtual axis while enabled: OnEnable registers it under AxisName, SetAxis passes on
 * the value an event gives, and OnDisable removes it.
 */
#pragma once
// An axis set by on-screen pedal buttons: their press and release events call SetAxis.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "ui/controls/widgets/VirtualAxis.h"

class ControlButtonManager : public Engine::Component {
    VANTAGE_COMPONENT("ControlButtonManager")
public:
    // Read in OnEnable, so a name changed while enabled is used from the next enable on.
    std::string AxisName = "Vertical";

    template <class B> static void Describe(B& t) {
        t.Field("AxisName", &ControlButtonManager::AxisName);
        t.Operation("SetAxis", &ControlButtonManager::SetAxis);
    }

    void OnEnable() override { VirtualAxis.Register(AxisName); }
    void OnDisable() override { VirtualAxis.Remove(); }
    void SetAxis(float value) { VirtualAxis.Update(value); }

    Game::VirtualAxis VirtualAxis;
};
