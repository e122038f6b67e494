#pragma once
// The hero's super kick. For now only the reset the player manager asks for after a hero switch; the
// kick itself comes with the ability work.
#include "engine/scene/ComponentType.h"

namespace Game {

class SuperKick : public Engine::Component {
    VANTAGE_COMPONENT("SuperKick")
public:
    // Back to the state before any kick was charged.
    virtual void Reset() {}

    template <class B> static void Describe(B& t) { t.Operation("Reset", &SuperKick::Reset); }
};

} // namespace Game
