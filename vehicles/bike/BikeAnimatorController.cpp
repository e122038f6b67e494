/*
 * Passes the bicycle's riding state to its animator and times the mounting. Init sets the
 * controller's crashed flag, which holds back throttle and steering; the first frame with the hero
 * in the vehicle starts Mounting, and that routine clears the flag at its end.
 */
#include "vehicles/bike/BikeAnimatorController.h"

#include <cmath>

#include "character/interaction/PlayerInteractionsManager.h"
#include "engine/time/Clock.h"
#include "vehicles/bike/BikeController.h"

namespace Game::Vehicle {

void BikeAnimatorController::Init(Engine::Animator* anim) {
    tweakingTimer = 0.f;
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    bikeController = GetComponent<BikeController>();
    if (BikeController* c = bikeController.get()) c->crashed = true;
    animator = anim;
    if (anim) anim->SetEnabled(true);
}

void BikeAnimatorController::DeInit() {
    if (Engine::Animator* anim = animator.get()) {
        anim->Rebind();
        anim->SetEnabled(false);
    }
    sit = false;
    isTweaking = false;
    tweakingTimer = 0.f;
}

void BikeAnimatorController::OnFrame() {
    BikeController* c = bikeController.get();
    Engine::Animator* anim = animator.get();
    if (!c || !anim || !c->IsInitialized) return;
    PlayerInteractionsManager* interactions = playerInteractionsManager.get();
    // The sit flag lets the routine start once per ride; DeInit lowers it for the next.
    if (interactions && interactions->inVehicle && !sit) {
        StartRoutine(Mounting());
        sit = true;
    }
    // Moves -1..1 to 0..1: straight ahead is 0.5, and -0.5 gives 0.25.
    anim->SetFloat("Steer", (c->steerInput + 1.f) * 0.5f);
    anim->SetInt("Direction", static_cast<int>(std::trunc(c->MotorInput)));
    // Scaled to the animator's range: 90 of a top of 180 gives 2 out of 4. A top of zero gives 0
    // rather than a division by it.
    anim->SetFloat("Speed", c->maxSpeed != 0.f ? c->Speed * maxAnimatorSpid / c->maxSpeed : 0.f);
    anim->SetBool("Revers", c->reversing);
}

Engine::Routine BikeAnimatorController::Mounting() {
    isTweaking = true;
    // Two frames longer than the count in OnAfterFrame, to let the skeletons switch before the
    // mounting animation starts.
    co_await Engine::WaitSeconds{2.f * Engine::Time::deltaTime() + tweakingTimeout};
    if (Engine::Animator* anim = animator.get()) anim->SetBool("Enter", true);
    co_await Engine::WaitSeconds{TimeToSit};
    if (Engine::Animator* anim = animator.get()) anim->SetBool("Sit", true);
    if (BikeController* c = bikeController.get()) c->crashed = false;
}

void BikeAnimatorController::OnAfterFrame() {
    if (!isTweaking) return;
    tweakingTimer += Engine::Time::deltaTime();
    if (tweakingTimer < tweakingTimeout) return;
    if (PlayerInteractionsManager* interactions = playerInteractionsManager.get())
        interactions->SwitchSkeletons(true, true);
    tweakingTimer = 0.f;
    isTweaking = false;
}

} // namespace Game::Vehicle
