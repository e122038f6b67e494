#pragma once
// One step's controls of a mech, handed by value from its controller to its animation.
#include "engine/math/Math.h"

namespace Game::Mech {

struct MechInputs {
    Engine::Vector3 camMove{0.f};
    // x turns, y walks forward.
    Engine::Vector2 move{0.f};
    Engine::Vector3 lookPos{0.f};
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

} // namespace Game::Mech
