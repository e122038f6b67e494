#pragma once
// A vehicle panel's get-out button: hidden while the getting-in clip plays, shown once it has had time to;
// closing the panel hides it at once. The routine runs on the panel, so it stops with it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace Game {

class DelayedGetOutButton {
public:
    // Hides the button and shows it after `delay` seconds of game time, restarting any wait still running.
    void Arm(Engine::Component& panel, const Engine::Ref<Engine::SceneObject>& button, float delay);
    // Stops a wait still running and hides the button.
    void Disarm(Engine::Component& panel, const Engine::Ref<Engine::SceneObject>& button);

private:
    Engine::Routine DefferedGetOutButtonActivate(const Engine::Ref<Engine::SceneObject>& button, float delay);

    Engine::RoutineHandle getOutRoutine;
};

} // namespace Game
