// Camera effects: made once per kind, their timing and fades, the shakes, springs and the recoil kick,
// and a spring or a kick that has nothing left to divide by.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/effects/SmoothRandom.h"
#include "tests/camera/effects/EffectsFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;

class Effects : public EffectRig {};

TEST_F(Effects, EachKindIsMadeOnceAndKeptAsItIs) {
    BuildRig(true);
    SprintShake* shake = effects->Create<SprintShake>();
    // A size set by the caller and the playing state serve as markers: a second setup by Create
    // would lose them.
    shake->Size = 3.f;
    shake->Play();
    EXPECT_EQ(effects->Create<SprintShake>(), shake);
    EXPECT_TRUE(shake->Playing) << "not initialised again";
    EXPECT_FLOAT_EQ(shake->Size, 3.f);
    EXPECT_EQ(effects->effects.size(), 1u);

    struct Case {
        CameraEffects::Type type;
        const char* name;
    } cases[] = {{CameraEffects::Type::Explosion, "ExplosionCFX"}, {CameraEffects::Type::Stomp, "Stomp"},
                 {CameraEffects::Type::Earthquake, "Earthquake"},  {CameraEffects::Type::Yes, "Yes"},
                 {CameraEffects::Type::No, "No"},                  {CameraEffects::Type::FireKick, "FireKick"},
                 {CameraEffects::Type::SprintShake, "SprintShake"}};
    for (const Case& c : cases) {
        CameraEffect* e = effects->Create(c.type);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->type().name(), c.name);
        // The camera must be assigned by Create itself, since nothing in this test hands it over.
        EXPECT_EQ(e->rigCamera.get(), camera) << c.name;
    }
    // A value outside the enumeration gives null rather than an exception.
    EXPECT_EQ(effects->Create(static_cast<CameraEffects::Type>(42)), nullptr);
}

TEST_F(Effects, TimingGoesThroughTheFadesAndTheFadeOutWinsAnOverlap) {
    BuildRig(true);
    struct Case {
        float length, fadeIn, fadeOut;
        int frames; // of 0.02 s
        FadeState expected;
    } cases[] = {
        {1.f, 0.f, 0.f, 1, FadeState::Full},     {1.f, 0.2f, 0.2f, 5, FadeState::FadeIn},
        {1.f, 0.2f, 0.2f, 20, FadeState::Full},  {1.f, 0.2f, 0.2f, 45, FadeState::FadeOut},
        {1.f, 0.6f, 0.6f, 25, FadeState::FadeOut}, {0.4f, 2.f, 0.f, 5, FadeState::FadeIn},
    };
    for (const Case& c : cases) {
        // Create hands back the same Stomp for every row, so all three times are set anew, and
        // before Play, which clamps them.
        Stomp* e = effects->Create<Stomp>();
        e->Length = c.length;
        e->FadeIn = c.fadeIn;
        e->FadeOut = c.fadeOut;
        e->Play();
        Frames(c.frames);
        EXPECT_EQ(e->fadeState, c.expected) << c.length << " " << c.fadeIn << " " << c.fadeOut << " " << c.frames;
        EXPECT_LE(e->FadeIn, e->Length) << "fades are clamped to the length when playing starts";
        e->Stop();
    }
}

TEST_F(Effects, AOneShotStopsAfterItsLengthAndALoopRunsUntilStopped) {
    // No mode places the camera here, so whatever turn an effect leaves behind stays visible.
    BuildRig(false);
    SprintShake* shake = effects->Create<SprintShake>();
    shake->Length = 0.2f;
    shake->Play();
    // The length is 10 frames; the 11th carries the time past it.
    Frames(11);
    EXPECT_FALSE(shake->Playing);

    shake->Loop = true;
    shake->Play();
    // 0.8 s is four times the length, so the loop must have restarted several times.
    Frames(40);
    EXPECT_TRUE(shake->Playing);
    EXPECT_LT(shake->timeout, shake->Length) << "each restart begins the timing again";
    shake->Stop();
    EXPECT_FALSE(shake->Playing);
    const Engine::Quaternion held = camera->transform().rotation();
    Frames(3);
    EXPECT_EQ(camera->transform().rotation(), held) << "a stopped shake leaves the camera alone";
}

TEST_F(Effects, AShakeTurnsTheCameraSmoothlyByAtMostItsSize) {
    BuildRig(false);
    SprintShake* shake = effects->Create<SprintShake>();
    shake->Loop = true;
    shake->FadeIn = shake->FadeOut = 0.f;
    shake->Size = 2.f;
    shake->Play();
    // Taken before the first frame, so a jump at the very start of the shake counts as a step too.
    Engine::Quaternion last = camera->transform().rotation();
    float biggestStep = 0.f;
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        const Engine::Quaternion now = camera->transform().rotation();
        biggestStep = std::max(biggestStep, Engine::Math::Angle(last, now));
        last = now;
        // Measured from the unturned pose, not from the last frame, so turns that pile up over the
        // frames would break the bound, 7.2 for this size.
        EXPECT_LT(Engine::Math::Angle(Engine::Math::Identity(), now), 2.f * 2.f * 1.8f);
    }
    EXPECT_LT(biggestStep, 1.f) << "no jumps from one frame to the next";
    const Vector3 v = SmoothRandom::GetVector3(10.f);
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
}

TEST_F(Effects, AHardLandingDipsTheCameraNoDeeperThanTheImpactAllows) {
    BuildRig(true);
    struct Case {
        // The limit does not grow in proportion to the impact: a quarter of the speed still allows
        // half the dip.
        float impact, limit;
    } cases[] = {{20.f, 2.f}, {5.f, 1.f}};
    for (const Case& c : cases) {
        Fall* fall = effects->Create<Fall>();
        fall->Mass = 1.f;
        fall->Strength = 1.f;
        fall->Damping = 0.f;
        fall->Force = 50.f;
        fall->ForceFrames = 3;
        // Without fades the effect is at full strength from its first frame, so the depth is not
        // scaled down.
        fall->FadeIn = fall->FadeOut = 0.f;
        fall->Length = 1.f;
        fall->ImpactVelocity = c.impact;
        fall->Play();
        float deepest = 0.f;
        // 30 frames are 0.6 s, less than the length, so the effect plays throughout.
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            // The mode puts the camera back at height 2 every frame, so the difference is the
            // effect's offset alone.
            deepest = std::max(deepest, 2.f - CameraPosition().y);
        }
        // Checked from both sides: the dip must reach its limit as well as respect it.
        EXPECT_NEAR(deepest, c.limit, 1e-3f) << c.impact;
        fall->Stop();
    }
}

TEST_F(Effects, ASpringWithoutMassDoesNothing) {
    BuildRig(true);
    // None of the three effects is given a Mass, while each gets a force, a distance or an impact
    // that would otherwise move the camera.
    Fall* fall = effects->Create<Fall>();
    fall->Force = 10.f;
    fall->ForceFrames = 5;
    fall->ImpactVelocity = 20.f;
    Stomp* stomp = effects->Create<Stomp>();
    stomp->Distance = 1.f;
    ExplosionCFX* blast = effects->Create<ExplosionCFX>();
    blast->Distance = 1.f;
    blast->position = Vector3(10, 0, 0);
    for (CameraEffect* e : {static_cast<CameraEffect*>(fall), static_cast<CameraEffect*>(stomp),
                            static_cast<CameraEffect*>(blast)})
        e->Play();
    Frames(10);
    // Exact equality with the placed pose: not even a tiny offset, and no NaN, which would compare
    // unequal.
    EXPECT_EQ(CameraPosition(), Vector3(0, 2, -3));
}

TEST_F(Effects, AStompBouncesOnItsSpring) {
    BuildRig(true);
    Stomp* stomp = effects->Create<Stomp>();
    stomp->Mass = 1.f;
    stomp->Distance = 0.5f;
    stomp->Strength = 100.f;
    stomp->Damping = 2.f;
    stomp->FadeIn = stomp->FadeOut = 0.f;
    stomp->Play();
    // The spring starts at rest, so the damping of 2 has nothing to act on in this first step.
    Frames(1);
    // One semi-implicit step: v = -100 * 0.5 * 0.02 = -1, d = 0.5 - 0.02.
    EXPECT_NEAR(CameraPosition().y - 2.f, 0.48f, 1e-4f);
    float lowest = 10.f;
    // With strength 100 and mass 1 the spring turns at 10 rad/s, so half a swing takes about 0.31
    // s or 16 frames; 20 more frames include the lowest point.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        lowest = std::min(lowest, CameraPosition().y - 2.f);
    }
    EXPECT_LT(lowest, -0.2f) << "it swings through the rest position";
}

TEST_F(Effects, TheFireKickPitchesUpAndSettlesWithoutANumberThatIsNone) {
    BuildRig(false);
    struct Case {
        float length, kickTime;
    } cases[] = {{0.4f, 0.1f}, {0.4f, 1.f}};
    for (const Case& c : cases) {
        FireKick* kick = effects->Create<FireKick>();
        kick->Length = c.length;
        kick->KickTime = c.kickTime;
        kick->KickAngle = 6.f;
        kick->Play();
        EXPECT_FLOAT_EQ(kick->KickTime, std::min(c.kickTime, c.length));
        float highest = 0.f;
        // Runs until the effect ends by itself, so this loop also depends on a one-shot stopping
        // after its length.
        while (kick->Playing) {
            Frames(1);
            ASSERT_FALSE(std::isnan(camera->transform().rotation().w)) << c.kickTime;
            // Looking up is a negative pitch: an Euler angle of 354 becomes -6 in Pitch() and
            // counts as 6 here.
            highest = std::max(highest, -Pitch());
        }
        EXPECT_NEAR(highest, 6.f, 0.5f) << c.kickTime;
        // No mode resets the camera in this rig, so the kick has to take back its own turn
        // completely.
        EXPECT_NEAR(Pitch(), 0.f, 1e-2f) << "back level once over: " << c.kickTime;
    }
}

TEST_F(Effects, StopAllEndsEveryEffect) {
    BuildRig(true);
    CameraEffect* a = effects->Create(CameraEffects::Type::Earthquake);
    CameraEffect* b = effects->Create(CameraEffects::Type::Yes);
    // Looping effects do not end by themselves, so only StopAll can have stopped them.
    a->Loop = b->Loop = true;
    a->Play();
    b->Play();
    Frames(2);
    effects->StopAll();
    EXPECT_FALSE(a->Playing);
    EXPECT_FALSE(b->Playing);
    a->Delete();
    // Delete also takes the effect off the manager's list; only b is left.
    EXPECT_EQ(effects->effects.size(), 1u);
}

} // namespace
} // namespace Game::Testing
