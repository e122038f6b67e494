#pragma once
// Moves a plain object from the camera input table in the style of the current camera mode: walking
// relative to the camera for the third-person mode, towards a clicked point for the top-down ones. Any
// other mode (the game's own included) leaves it where it is.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class InputManager;

class DummyPlayer : public Engine::Component {
    VANTAGE_COMPONENT("DummyPlayer")
public:
    Engine::Vector3 targetPos{0.f};

    void OnStart() override;
    void OnPhysicsStep() override;

    template <class B> static void Describe(B&) {}

private:
    void ThirdPersonStep();
    void RpgStep();

    InputManager* inputManager = nullptr;
};

} // namespace Game
