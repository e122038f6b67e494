#pragma once
// Marker base of panels that live inside a SubPanelsController; the panel manager never registers them.
#include "ui/controls/panels/ControlPanel.h"

namespace Game {

class SubPanel : public ControlPanel {
    VANTAGE_COMPONENT("SubPanel")
public:
    template <class B> static void Describe(B& t) { DescribePanel(t); }
};

} // namespace Game
