#pragma once
// The cloth simulation of a cloak. The engine has no cloth solver yet, so the component holds only its
// enabled flag, which is all the cloak fixes switch.
#include "engine/scene/ComponentType.h"

namespace Game {

class Cloth : public Engine::Component {
    VANTAGE_COMPONENT("Cloth")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
