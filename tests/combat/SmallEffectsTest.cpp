// The small effect helpers: objects that switch themselves off, the emitter fade, the damage meter's
// windows, the sky's turn and the drawing filter's clock.
#include <gtest/gtest.h>

#include "combat/effects/DPSMeter.h"
#include "combat/effects/PostEffectDrawingCrosshatch.h"
#include "combat/effects/SmallEffectHelpers.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/Harness.h"

namespace SmallEffectsTest {
namespace {

TEST(SelfDisablingObjects, NoDelayGoesAtTheFirstFrameAndTheFiveSecondTimerAfterFiveSeconds) {
    Engine::Testing::World w;
    Engine::SceneObject* quick = w.Create("Quick");
    quick->AddComponent<Game::Particles::DelayedDisableObject>();
    Engine::SceneObject* timed = w.Create("Timed");
    timed->AddComponent<Game::TurnOffIn10sec>();
    w.Step(1);
    EXPECT_FALSE(quick->activeSelf());
    w.Step(60 * 5 - 3);
    EXPECT_TRUE(timed->activeSelf());
    w.Step(4);
    EXPECT_FALSE(timed->activeSelf());
    timed->SetActive(true);
    w.Step(60);
    EXPECT_TRUE(timed->activeSelf()) << "enabled again, it counts from the start";
}

TEST(FadeOutParticles, FullEmissionForTheDelayThenALinearFadeOverASecond) {
    Engine::Testing::World w;
    Engine::SceneObject* o = w.Create("Smoke");
    o->SetActive(false);
    auto* emitter = o->AddComponent<Engine::ParticleSystem>();
    emitter->rateOverTime = 40.f;
    auto* fade = o->AddComponent<Game::Particles::FadeOutParticles>();
    fade->DelayBeforeFade = 2.f;
    o->SetActive(true);
    w.Step(110);
    EXPECT_FLOAT_EQ(emitter->rateOverTime, 40.f);
    EXPECT_TRUE(emitter->isEmitting());
    w.Step(40);
    EXPECT_NEAR(emitter->rateOverTime, 20.f, 2.f) << "half-way through the fade";
    w.Step(40);
    EXPECT_FALSE(emitter->isEmitting());
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(emitter->rateOverTime, 40.f) << "taken again, it starts over";
}

TEST(DPSMeter, FiftyDamageASecondForTenSecondsLogsFiveHundredAndFiftyAndStartsAgain) {
    Engine::Testing::World w;
    auto* meter = w.Create("Meter")->AddComponent<Game::DPSMeter>();
    w.StepPhysics(1);
    const float health = meter->Health.Current;
    for (int second = 0; second < 10; ++second) {
        meter->OnHit(Game::DamageType::Bullet, nullptr, 50.f, {}, {});
        w.StepPhysics(50);
    }
    EXPECT_TRUE(w.log.Contains("Total damage: 500 DPS: 50", Engine::LogLevel::Info));
    EXPECT_FLOAT_EQ(meter->Health.Current, health) << "it takes no damage";
    EXPECT_FLOAT_EQ(meter->curDmg, 0.f);
    meter->OnHit(Game::DamageType::Bullet, nullptr, 30.f, {}, {});
    EXPECT_FLOAT_EQ(meter->curDmg, 30.f) << "a new window";
}

TEST(SkyboxRotate, TheSkyTurnsThirtyFiveDegreesInAHundredSeconds) {
    Engine::Testing::World w;
    auto sky = std::make_shared<Engine::Material>("Sky");
    Engine::RenderSettings::Of(w.scene()).skybox = sky;
    w.Create("Sky")->AddComponent<Game::SkyboxRotate>();
    w.StepPhysics(5000);
    EXPECT_NEAR(sky->GetFloat("_Rotation"), 35.f, 0.05f);
}

TEST(PostEffectDrawingCrosshatch, ItsClockWrapsAtAHundredAndItsUniformsFollowTheImage) {
    Engine::Testing::World w;
    auto* filter = w.Create("Camera")->AddComponent<Game::PostEffect::PostEffectDrawingCrosshatch>();
    filter->Width = 3.f;
    w.Step(1);
    EXPECT_FALSE(filter->enabled()) << "the renderer has no image filter pass";
    EXPECT_FLOAT_EQ(Game::PostEffect::PostEffectDrawingCrosshatch::ChangeWidth, 3.f);
    for (int i = 0; i < 700; ++i) {
        Engine::Material* m = filter->PrepareImage(0.2f, 1280, 720);
        ASSERT_NE(m, nullptr);
        ASSERT_LE(filter->timeX, 100.f);
    }
    const Engine::Material* m = filter->material();
    EXPECT_FLOAT_EQ(m->GetFloat("_Distortion"), 3.f);
    EXPECT_FLOAT_EQ(m->GetFloat("_TimeX"), filter->timeX);
}

} // namespace
} // namespace SmallEffectsTest
