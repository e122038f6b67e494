#pragma once
// Marks a collider as the hero's vehicle for quest vehicle points.
#include "engine/scene/Component.h"

namespace Game {

class CharacterSource : public Engine::Component {
    VANTAGE_COMPONENT("CharacterSource")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
