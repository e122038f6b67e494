#pragma once
// The base of every camera effect: a self-timed disturbance laid over the camera after the mode has
// placed it, with a length, a fade-in and a fade-out and optional looping.
// Inline, like the camera manager that steps it: core code includes these headers without the library.
#include "camera/utils/Interpolation.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/time/Clock.h"

namespace Game {

class EffectManager;

enum class FadeState { FadeIn = 0, Full = 1, FadeOut = 2 };

class CameraEffect : public Engine::Component {
public:
    bool Playing = false;
    bool Loop = false;
    float Length = 1.f;
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;
    float timeout = 0.f;
    float timeoutNormalized = 0.f;
    float fadeInNormalized = 0.f;
    float fadeOutNormalized = 0.f;
    Game::FadeState fadeState = Game::FadeState::Full;
    Engine::Ref<Engine::Camera> rigCamera;

    // Playing off and the game camera taken; the manager calls it when it makes the effect.
    // Defined with the camera manager, whose header the effect manager's includes at its end.
    virtual void Init();

    void Play() {
        timeout = 0.f;
        Playing = true;
        FadeIn = Engine::Math::Clamp(FadeIn, 0.f, Length);
        FadeOut = Engine::Math::Clamp(FadeOut, 0.f, Length);
        OnPlay();
    }
    void Stop() {
        Playing = false;
        OnStop();
    }
    // Drops the effect from the manager's list; the component stays.
    void Delete();

    // Once per frame while playing: the timing, then the effect's own offset.
    virtual void PostUpdate() {
        timeout += Engine::Time::deltaTime();
        timeoutNormalized = Length > 0.f ? Engine::Math::Clamp01(timeout / Length) : 1.f;
        fadeState = Game::FadeState::Full;
        if (FadeIn > 0.f) {
            if (timeout < FadeIn) {
                fadeInNormalized = timeout / FadeIn;
                fadeState = Game::FadeState::FadeIn;
            } else {
                fadeInNormalized = 1.f;
            }
        }
        if (FadeOut > 0.f) {
            if (timeout > Length - FadeOut) {
                fadeOutNormalized = (timeout - (Length - FadeOut)) / FadeOut;
                fadeState = Game::FadeState::FadeOut;
            } else {
                fadeOutNormalized = 0.f;
            }
        }
        if (timeout > Length) {
            if (Loop) {
                Play();
            } else {
                Playing = false;
                OnStop();
            }
        }
        OnUpdate();
    }

    void OnStart() override;

    // The amplitude a over the fades: rising in, held, falling out.
    float Envelope(float a) const {
        switch (fadeState) {
        case Game::FadeState::FadeIn: return Interpolation::LerpS3(0.f, a, 1.f - fadeInNormalized);
        case Game::FadeState::FadeOut: return Interpolation::LerpS2(a, 0.f, fadeOutNormalized);
        default: return a;
        }
    }
    // The weight of a spring's distance d over the fades (1 while full).
    float SpringWeight(float d) const {
        switch (fadeState) {
        case Game::FadeState::FadeIn: return Interpolation::LerpS3(0.f, d, 1.f - fadeInNormalized);
        case Game::FadeState::FadeOut: return Interpolation::LerpS2(d, 0.f, fadeOutNormalized);
        default: return 1.f;
        }
    }

    template <class B> static void DescribeEffect(B& t) {
        t.Field("Loop", &CameraEffect::Loop);
        t.Field("Length", &CameraEffect::Length);
        t.Field("FadeIn", &CameraEffect::FadeIn);
        t.Field("FadeOut", &CameraEffect::FadeOut);
    }

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}
    Engine::Camera* Cam() const { return rigCamera.get(); }

private:
    friend class EffectManager;
    bool registered_ = false;
};

} // namespace Game
