#pragma once
// Sets up a hero model's components. For now only the type, so set-up records can name it; the set-up
// itself comes with the player work.
#include "engine/scene/ComponentType.h"

namespace Game {

class PlayerInitializer : public Engine::Component {
    VANTAGE_COMPONENT("PlayerInitializer")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
