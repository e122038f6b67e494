#pragma once
// The base of every camera effect: a self-timed disturbance laid over the camera. For now only the
// switches its callers use; the timing and the camera motion come with the camera effects work.
#include "engine/scene/Component.h"

namespace Game {

class CameraEffect : public Engine::Component {
public:
    bool Playing = false;
    bool Loop = false;
    float Length = 1.f;

    virtual void Init() { Playing = false; }
    void Play() {
        Playing = true;
        OnPlay();
    }
    void Stop() {
        Playing = false;
        OnStop();
    }
    // After the camera is placed: the effect lays its offset over the pose.
    virtual void PostUpdate() {}

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
};

// The shake while the hero sprints.
class SprintShake : public CameraEffect {
    VANTAGE_COMPONENT("SprintShake")
public:
    float Size = 1.f;
    float Speed = 10.f;

    template <class B> static void Describe(B& t) {
        t.Field("Loop", &SprintShake::Loop);
        t.Field("Length", &SprintShake::Length);
        t.Field("Size", &SprintShake::Size);
        t.Field("Speed", &SprintShake::Speed);
    }
};

// The jolt of a hard landing; the harder the impact, the deeper it dips.
class Fall : public CameraEffect {
    VANTAGE_COMPONENT("Fall")
public:
    float ImpactVelocity = 0.f;

    template <class B> static void Describe(B& t) {
        t.Field("Loop", &Fall::Loop);
        t.Field("Length", &Fall::Length);
    }
};

// The short recoil of the hero's shot.
class FireKick : public CameraEffect {
    VANTAGE_COMPONENT("FireKick")
public:
    // Degrees the camera kicks up.
    float KickAngle = 0.f;

    template <class B> static void Describe(B& t) {
        t.Field("Length", &FireKick::Length);
        t.Field("KickAngle", &FireKick::KickAngle);
    }
};

} // namespace Game
