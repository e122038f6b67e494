#pragma once
// Gives the authoring command of the stash a handle of its own on the stash's object.
#include "engine/scene/Component.h"

namespace Game {

class StashHelper : public Engine::Component {
    VANTAGE_COMPONENT("StashHelper")
public:
    void UpdateObjects();

    template <class B> static void Describe(B& t) {
        t.Operation("UpdateObjects", &StashHelper::UpdateObjects);
    }
};

} // namespace Game
