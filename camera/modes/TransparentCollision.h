#pragma once
// Marks an object the camera looks through; it fades while it blocks the view.
#include "engine/scene/ComponentType.h"

namespace Game {

class TransparentCollision : public Engine::Component {
    VANTAGE_COMPONENT("TransparentCollision")
public:
    template <class B> static void Describe(B&) {}
};

} // namespace Game
