#pragma once
// The chest and feet rays that tell a wall in reach. For now only the component the controller finds in
// its children; the rays come with the wall-climb work.
#include "engine/scene/Component.h"

namespace Game {

class ClimbingSensors : public Engine::Component {
    VANTAGE_COMPONENT("ClimbingSensors")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
