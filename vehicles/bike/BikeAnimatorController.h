#pragma once
// The bicycle's animator, driven from its controller: steering, pedalling direction and speed, reversing,
// and the mounting sequence that seats the rider on the bicycle's skeleton and then frees his inputs.
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace Game {
class PlayerInteractionsManager;
}

namespace Game::Vehicle {

class BikeController;

class BikeAnimatorController : public Engine::Component {
    VANTAGE_COMPONENT("BikeAnimatorController")
public:
    static constexpr float maxAnimatorSpid = 4.f;
    static constexpr float tweakingTimeout = 0.3f;

    // Seconds from the start of the mounting animation until the rider sits.
    float TimeToSit = 1.f;
    bool sit = false;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<BikeController> bikeController;
    bool isTweaking = false;
    Engine::Ref<PlayerInteractionsManager> playerInteractionsManager;
    float tweakingTimer = 0.f;

    virtual void Init(Engine::Animator* anim);
    virtual void DeInit();
    void OnFrame() override;
    void OnAfterFrame() override;

    template <class B> static void Describe(B& t) { t.Field("TimeToSit", &BikeAnimatorController::TimeToSit); }

private:
    Engine::Routine Mounting();
};

} // namespace Game::Vehicle
