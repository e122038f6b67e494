#pragma once
// The equipment anchors of a hero model. For now only the type, so the player manager can name the
// anchors of each model; the anchors themselves come with the equipment work.
#include "engine/scene/ComponentType.h"

namespace Game {

class StuffHelper : public Engine::Component {
    VANTAGE_COMPONENT("StuffHelper")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
