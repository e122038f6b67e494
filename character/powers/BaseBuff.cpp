/*
 * Runs a buff's life on the engine's game clock. StartEffect adds a stack and moves the end time,
 * OnPhysicsStep compares the clock with that time while the buff is active, and StopEffect drops
 * all stacks at once, so they don't run out singly.
 */
#include "character/powers/BaseBuff.h"

#include "combat/VisualEffectsService.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {
float Now() { return static_cast<float>(Engine::Time::time()); }
} // namespace

void BaseBuff::OnPhysicsStep() {
    if (effectIsActive) CheckAutoStop();
}

void BaseBuff::StartEffect() {
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    float base = timeToStop;
    if (timeToStop == 0.f) base = timeToStop = Now();
    if (!StackableDuration) base = Now();
    // With a duration of 5, starts at 10 and 12 end at 20 when durations stack and at 17
    // otherwise. A start at full stacks still moves the end.
    timeToStop = base + EffectDuration;
    if (Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance())
        effects->PlayParentedEffect(VisualEffect, transform());
}

void BaseBuff::StopEffect() {
    currStacks = 0;
    ClearStacksEffects();
    effectIsActive = false;
    timeToStop = 0.f;
    if (Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance())
        effects->StopParentedEffect(VisualEffect, transform());
}

void BaseBuff::CheckAutoStop() {
    if (EffectDuration == 0.f || timeToStop == 0.f) return;
    if (Now() >= timeToStop) StopEffect();
}

} // namespace Game
