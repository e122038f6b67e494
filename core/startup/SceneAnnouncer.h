#pragma once
// Writes "Scene loaded: NAME" when its scene comes up, so runs and tests can follow the scene flow.
#include "engine/scene/ComponentType.h"

namespace Game {

class SceneAnnouncer : public Engine::Component {
    VANTAGE_COMPONENT("SceneAnnouncer")
public:
    void OnCreate() override;
};

} // namespace Game
