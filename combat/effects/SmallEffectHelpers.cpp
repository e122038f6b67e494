/*
 * Runs emitters, switch-off timers and the sky's turn from component callbacks. Each emitter is
 * looked up once at creation, and a missing one makes the handlers do nothing. The fade and both
 * switch-off timers refill their countdowns on enable and spend them by frame time, so a reused
 * object starts afresh.
 */
#include "combat/effects/SmallEffectHelpers.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game::Particles {

void EmitOnEnable::OnCreate() { emitter = GetComponent<Engine::ParticleSystem>(); }

void EmitOnEnable::OnEnable() {
    if (Engine::ParticleSystem* e = emitter.get()) e->Play();
}

void EmitOnEnable::OnDisable() {
    if (Engine::ParticleSystem* e = emitter.get()) e->Stop();
}

void FadeOutParticles::OnCreate() {
    emitter = GetComponent<Engine::ParticleSystem>();
    if (const Engine::ParticleSystem* e = emitter.get()) minEmission = maxEmission = e->rateOverTime;
}

void FadeOutParticles::OnEnable() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
    if (Engine::ParticleSystem* e = emitter.get()) {
        // An earlier fade may have left the rate near zero, so the full rate is put back before
        // playing.
        e->rateOverTime = maxEmission;
        e->Play();
    }
}

void FadeOutParticles::OnFrame() {
    Engine::ParticleSystem* e = emitter.get();
    if (!e || !e->isEmitting()) return;
    const float dt = Engine::Time::deltaTime();
    if (delayTimer > 0.f) {
        delayTimer -= dt;
        return;
    }
    // With a full rate of 40 and progress 0.25 this gives 10. Progress drops by elapsed seconds,
    // so a start of 0.5 fades from half rate in half a second.
    e->rateOverTime = maxEmission * fadeOutProgress;
    if (fadeOutProgress > 0.f)
        fadeOutProgress -= dt;
    else
        e->Stop();
}

void DelayedDisableObject::OnFrame() {
    if (delayTimer > 0.f)
        delayTimer -= Engine::Time::deltaTime();
    else
        gameObject().SetActive(false);
}

} // namespace Game::Particles

namespace Game {

void TurnOffIn10sec::OnEnable() {
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::OnFrame() {
    if (!isTimerOn) return;
    timer -= Engine::Time::deltaTime();
    if (timer > 0.f) return;
    isTimerOn = false;
    timer = timeDelay;
    gameObject().SetActive(false);
}

void SkyboxRotate::OnPhysicsStep() {
    // The angle comes from total time, not a running sum: 100 seconds give 35 degrees.
    if (Engine::Material* sky = Engine::RenderSettings::Of(scene()).skybox.get())
        sky->SetFloat("_Rotation", static_cast<float>(Engine::Time::time()) * DegreesPerSecond);
}

} // namespace Game
