#pragma once
// Small helpers for effect templates and the scene: emitters that follow their object, a fade of an
// emitter's rate, objects that switch themselves off after a while, and the slowly turning sky. Pooled
// effect objects restart them each time they are taken, since each starts again when enabled.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Particles {

// The object's emitter emits while the object is enabled.
class EmitOnEnable : public Engine::Component {
    VANTAGE_COMPONENT("EmitOnEnable")
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    template <class B> static void Describe(B&) {}

private:
    Engine::Ref<Engine::ParticleSystem> emitter;
};

// After a delay, the emitter's rate falls linearly to nothing over a second and its emission stops.
class FadeOutParticles : public Engine::Component {
    VANTAGE_COMPONENT("FadeOutParticles")
public:
    float DelayBeforeFade = 0.f;
    float StartedFadeProgress = 1.f;

    float FadeProgress() const { return fadeOutProgress; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("DelayBeforeFade", &FadeOutParticles::DelayBeforeFade);
        t.Field("StartedFadeProgress", &FadeOutParticles::StartedFadeProgress);
    }

private:
    Engine::Ref<Engine::ParticleSystem> emitter;
    // The emitter has one rate: it stands for both ends of the range an emitter may have.
    float minEmission = 0.f;
    float maxEmission = 0.f;
    float delayTimer = 0.f;
    float fadeOutProgress = 0.f;
};

class DelayedDisableObject : public Engine::Component {
    VANTAGE_COMPONENT("DelayedDisableObject")
public:
    float Delay = 0.f;

    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;

    template <class B> static void Describe(B& t) { t.Field("Delay", &DelayedDisableObject::Delay); }

private:
    float delayTimer = 0.f;
};

} // namespace Game::Particles

namespace Game {

// Switches its object off a while after it is enabled (five seconds unless set otherwise).
class TurnOffIn10sec : public Engine::Component {
    VANTAGE_COMPONENT("TurnOffIn10sec")
public:
    float timeDelay = 5.f;

    void OnEnable() override;
    void OnFrame() override;

    template <class B> static void Describe(B& t) { t.Field("timeDelay", &TurnOffIn10sec::timeDelay); }

private:
    bool isTimerOn = false;
    float timer = 0.f;
};

// Turns the scene's sky material 0.35 degrees per second of game time.
class SkyboxRotate : public Engine::Component {
    VANTAGE_COMPONENT("SkyboxRotate")
public:
    static constexpr float DegreesPerSecond = 0.35f;
    void OnPhysicsStep() override;
    template <class B> static void Describe(B&) {}
};

} // namespace Game
