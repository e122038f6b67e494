#pragma once
// The motorcycle's and the bicycle's panel: the steering and throttle stick, the lean stick ("Lean") and,
// on the bicycle, the jump button; the get-out button waits for the getting-in clip.
#include "ui/controls/panels/RideControlPanel.h"

namespace Game {

class BikeControlPanel : public RideControlPanel {
    VANTAGE_COMPONENT("BikeControlPanel")
public:
    template <class B> static void Describe(B& t) { DescribeRide<BikeControlPanel>(t); }
};

} // namespace Game
