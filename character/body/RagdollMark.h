#pragma once
// Marks the hips of a ragdoll that no longer belongs to a living character, so explosions still push it.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class RagdollMark : public Engine::Component {
    VANTAGE_COMPONENT("RagdollMark")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
