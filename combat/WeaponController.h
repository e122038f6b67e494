#pragma once
// A humanoid's weapon holder. For now only the type, so set-up records can name it, and what the
// player's values call at quit; the weapons come with the combat work.
#include "engine/scene/ComponentType.h"

namespace Game {

class WeaponController : public Engine::Component {
    VANTAGE_COMPONENT("WeaponController")
public:
    // De-initialises the weapon in hand. No weapon is ever in hand yet, so there is nothing to do.
    void Deinitialization() {}

    template <class B> static void Describe(B&) {}
};

} // namespace Game
