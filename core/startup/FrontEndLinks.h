#pragma once
// Start-up drives two front-end components, the delayed scene load and the menu's panel switcher, but the
// front end builds on core. They implement these bases so that start-up can hold them by reference.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

// A scene change asked for through a component that may wait and may show a loading screen.
class DelayedSceneLoad : public Engine::Component {
public:
    virtual void Load() = 0;
};

// The menu's panel switcher; start-up only reaches its opening panel.
class MenuPanels : public Engine::Component {
public:
    // The panel opened when the switcher starts; none opens nothing.
    Engine::Ref<Engine::Animator> FirstOpen;
};

} // namespace Game
