#pragma once
// The camera effects: shakes and nods on the rotation, springs on the position, the recoil kick.
#include "camera/effects/CameraEffect.h"
#include "camera/effects/Spring.h"

namespace Game {

// A smooth random turn of the camera: the sprint and an earthquake.
class ShakeEffect : public CameraEffect {
public:
    float Size = 1.f;
    float Speed = 10.f;
    Engine::Vector3 diff{0.f};
    float size = 0.f;

    template <class B> static void DescribeShake(B& t) {
        DescribeEffect(t);
        t.Field("Size", &ShakeEffect::Size);
        t.Field("Speed", &ShakeEffect::Speed);
    }

protected:
    void OnPlay() override { diff = Engine::Vector3(0.f); }
    void OnUpdate() override;
};

class SprintShake : public ShakeEffect {
    VANTAGE_COMPONENT("SprintShake")
public:
    template <class B> static void Describe(B& t) { DescribeShake(t); }
};

class Earthquake : public ShakeEffect {
    VANTAGE_COMPONENT("Earthquake")
public:
    template <class B> static void Describe(B& t) { DescribeShake(t); }
};

// A nod (pitch) or a shake of the head (local yaw) that swings by a sine while the camera stays put.
class NodEffect : public CameraEffect {
public:
    float Angle = 1.f;
    float Speed = 10.f;
    float diff = 0.f;
    float size = 0.f;
    Engine::Vector3 origPos{0.f};
    Engine::Vector3 currPos{0.f};

    template <class B> static void DescribeNod(B& t) {
        DescribeEffect(t);
        t.Field("Angle", &NodEffect::Angle);
        t.Field("Speed", &NodEffect::Speed);
    }

protected:
    void OnPlay() override;
    void OnUpdate() override;
    // Degrees d swung on the pitch (world rotation) or on the local yaw.
    virtual void Swing(Engine::Transform& cam, float d) = 0;
};

class Yes : public NodEffect {
    VANTAGE_COMPONENT("Yes")
public:
    template <class B> static void Describe(B& t) { DescribeNod(t); }

protected:
    void Swing(Engine::Transform& cam, float d) override;
};

class No : public NodEffect {
    VANTAGE_COMPONENT("No")
public:
    template <class B> static void Describe(B& t) { DescribeNod(t); }

protected:
    void Swing(Engine::Transform& cam, float d) override;
};

// A bounce up and down on a spring.
class Stomp : public CameraEffect {
    VANTAGE_COMPONENT("Stomp")
public:
    float Mass = 0.f;
    float Distance = 0.f;
    float Strength = 0.f;
    float Damping = 0.f;
    Game::Spring spring;

    template <class B> static void Describe(B& t) {
        DescribeEffect(t);
        t.Field("Mass", &Stomp::Mass);
        t.Field("Distance", &Stomp::Distance);
        t.Field("Strength", &Stomp::Strength);
        t.Field("Damping", &Stomp::Damping);
    }

protected:
    void OnPlay() override { spring.Setup(Mass, Distance, Strength, Damping); }
    void OnUpdate() override;
};

// The dip of a hard landing: pushed down for a few frames, the spring brings the camera back; the harder
// the impact, the deeper it may go (2 m at 10 m/s and more).
class Fall : public CameraEffect {
    VANTAGE_COMPONENT("Fall")
public:
    float Mass = 0.f;
    float Distance = 0.f;
    float Strength = 0.f;
    float Damping = 0.f;
    float Force = 0.f;
    int ForceFrames = 0;
    float ImpactVelocity = 0.f;
    Game::Spring spring;
    int frameCounter = 0;
    float DistanceMax = 0.f;

    void Init() override {
        CameraEffect::Init();
        spring.Setup(Mass, Distance, Strength, Damping);
    }
    template <class B> static void Describe(B& t) {
        DescribeEffect(t);
        t.Field("Mass", &Fall::Mass);
        t.Field("Distance", &Fall::Distance);
        t.Field("Strength", &Fall::Strength);
        t.Field("Damping", &Fall::Damping);
        t.Field("Force", &Fall::Force);
        t.Field("ForceFrames", &Fall::ForceFrames);
    }

protected:
    void OnPlay() override {
        frameCounter = ForceFrames;
        spring.Setup(Mass, Distance, Strength, Damping);
    }
    void OnUpdate() override;
};

// The recoil of a shot: the camera pitches up by KickAngle over KickTime and settles back by the end.
class FireKick : public CameraEffect {
    VANTAGE_COMPONENT("FireKick")
public:
    float KickTime = 0.f;
    float KickAngle = 0.f;
    float diff = 0.f;
    float kickTimeout = 0.f;

    // The pitch offset at the current time; never a number that is not one.
    float Kick() const;

    template <class B> static void Describe(B& t) {
        DescribeEffect(t);
        t.Field("KickTime", &FireKick::KickTime);
        t.Field("KickAngle", &FireKick::KickAngle);
    }

protected:
    void OnPlay() override {
        diff = 0.f;
        KickTime = Engine::Math::Clamp(KickTime, 0.f, Length);
    }
    void OnUpdate() override;
};

// A blast: the camera is thrown toward the explosion on a spring and shaken.
class ExplosionCFX : public CameraEffect {
    VANTAGE_COMPONENT("ExplosionCFX")
public:
    float Mass = 0.f;
    float Distance = 0.f;
    float Strength = 0.f;
    float Damping = 0.f;
    Engine::Vector3 position{0.f};
    float Size = 1.f;
    float Speed = 10.f;
    float size = 0.f;
    Game::Spring posSpring;
    Engine::Vector3 v0{0.f};
    Engine::Vector3 diff{0.f};

    template <class B> static void Describe(B& t) {
        DescribeEffect(t);
        t.Field("Mass", &ExplosionCFX::Mass);
        t.Field("Distance", &ExplosionCFX::Distance);
        t.Field("Strength", &ExplosionCFX::Strength);
        t.Field("Damping", &ExplosionCFX::Damping);
        t.Field("Size", &ExplosionCFX::Size);
        t.Field("Speed", &ExplosionCFX::Speed);
    }

protected:
    void OnPlay() override;
    void OnUpdate() override;
};

} // namespace Game
