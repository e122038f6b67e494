#pragma once
// A humanoid's weapon holder. For now only the type, so set-up records can name it; the weapons come
// with the combat work.
#include "engine/scene/ComponentType.h"

namespace Game {

class WeaponController : public Engine::Component {
    VANTAGE_COMPONENT("WeaponController")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
