// The small effect helpers: objects that switch themselves off, the emitter fade, the damage meter's
// windows, the sky's turn and the drawing filter's clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "combat/effects/DPSMeter.h"
#include "combat/effects/PostEffectDrawingCrosshatch.h"
#include "combat/effects/SmallEffectHelpers.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/Harness.h"

namespace SmallEffectsTest {
namespace {

// Each helper is placed in a small world, the clock is stepped by hand, and the result is read
// from the object, its component, its material or the log. Step advances frames at 60 a second and
// StepPhysics fixed steps at 50 a second, so the step counts are worked out from the time wanted.
// The last two tests render to a headless display and compare the pixels of frames taken before
// and after an effect.
TEST(SelfDisablingObjects, NoDelayGoesAtTheFirstFrameAndTheFiveSecondTimerAfterFiveSeconds) {
    Engine::Testing::World w;
    Engine::SceneObject* quick = w.Create("Quick");
    quick->AddComponent<Game::Particles::DelayedDisableObject>();
    Engine::SceneObject* timed = w.Create("Timed");
    timed->AddComponent<Game::TurnOffIn10sec>();
    w.Step(1);
    EXPECT_FALSE(quick->activeSelf());
    // 1 + 297 = 298 frames are 4.97 s, just short of the limit; the 4 below bring it to 5.03 s.
    w.Step(60 * 5 - 3);
    EXPECT_TRUE(timed->activeSelf());
    w.Step(4);
    EXPECT_FALSE(timed->activeSelf());
    // A timer that kept its old count would already be past five seconds and switch the object off
    // again within these 60 frames.
    timed->SetActive(true);
    w.Step(60);
    EXPECT_TRUE(timed->activeSelf()) << "enabled again, it counts from the start";
}

TEST(FadeOutParticles, FullEmissionForTheDelayThenALinearFadeOverASecond) {
    Engine::Testing::World w;
    Engine::SceneObject* o = w.Create("Smoke");
    // The object stays off until the delay is set, so the fade begins with 2 s and the emitter's
    // own rate of 40.
    o->SetActive(false);
    auto* emitter = o->AddComponent<Engine::ParticleSystem>();
    emitter->rateOverTime = 40.f;
    auto* fade = o->AddComponent<Game::Particles::FadeOutParticles>();
    fade->DelayBeforeFade = 2.f;
    o->SetActive(true);
    w.Step(110);
    EXPECT_FLOAT_EQ(emitter->rateOverTime, 40.f);
    EXPECT_TRUE(emitter->isEmitting());
    // 150 frames are 2.5 s, half a second into the fade, so the rate is 40 * 0.5 = 20. The next 40
    // frames reach 3.17 s, past its end at 3 s.
    w.Step(40);
    EXPECT_NEAR(emitter->rateOverTime, 20.f, 2.f) << "half-way through the fade";
    w.Step(40);
    EXPECT_FALSE(emitter->isEmitting());
    o->SetActive(false);
    // No frame is stepped after this, so the rate has to be restored by the switching itself and
    // not by a later update.
    o->SetActive(true);
    EXPECT_FLOAT_EQ(emitter->rateOverTime, 40.f) << "taken again, it starts over";
}

TEST(DPSMeter, FiftyDamageASecondForTenSecondsLogsFiveHundredAndFiftyAndStartsAgain) {
    Engine::Testing::World w;
    auto* meter = w.Create("Meter")->AddComponent<Game::DPSMeter>();
    w.StepPhysics(1);
    const float health = meter->Health.Current;
    for (int second = 0; second < 10; ++second) {
        // Each hit opens a second of 50 physics steps. Ten of them give 500 damage over 10 s,
        // which is 50 a second.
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
    // The scene and the test share this material, so the rotation written to the sky can be read
    // back through the local pointer.
    Engine::RenderSettings::Of(w.scene()).skybox = sky;
    w.Create("Sky")->AddComponent<Game::SkyboxRotate>();
    // 5000 steps at 50 a second are 100 s, at 0.35 degrees a second.
    w.StepPhysics(5000);
    EXPECT_NEAR(sky->GetFloat("_Rotation"), 35.f, 0.05f);
}

TEST(PostEffectDrawingCrosshatch, ItsClockWrapsAtAHundredAndItsUniformsFollowTheImage) {
    Engine::Testing::World w;
    auto* filter = w.Create("Camera")->AddComponent<Game::PostEffect::PostEffectDrawingCrosshatch>();
    filter->Width = 3.f;
    w.Step(1);
    EXPECT_FALSE(filter->enabled()) << "without a display there is no picture to filter";
    // ChangeWidth is static, so its value is shared between filters and outlives this one.
    EXPECT_FLOAT_EQ(Game::PostEffect::PostEffectDrawingCrosshatch::ChangeWidth, 3.f);
    // 700 calls of 0.2 s pass in 140 s, enough to cross the wrap at 100. The limit is checked on
    // each call, since an overshoot could last for just one image.
    for (int i = 0; i < 700; ++i) {
        Engine::Material* m = filter->PrepareImage(0.2f, 1280, 720);
        ASSERT_NE(m, nullptr);
        ASSERT_LE(filter->timeX, 100.f);
    }
    const Engine::Material* m = filter->material();
    EXPECT_FLOAT_EQ(m->GetFloat("_Distortion"), 3.f);
    EXPECT_FLOAT_EQ(m->GetFloat("_TimeX"), filter->timeX);
}

// The two screen effects drawn for real on a small headless display, looking up at a cloudy sky.
class ScreenEffectsOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        display = Engine::Display::Create({64, 48, true, "screen effects", false});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use display
        // without checking it.
        ASSERT_NE(display, nullptr) << "no headless GL context";
        Engine::RenderSettings& s = Engine::RenderSettings::Of(w.scene());
        s.sky = true;
        s.skyCloudCover = 0.5f;
        Engine::SceneObject* o = w.Create("Camera");
        o->transform().SetForward(Engine::Math::Normalized(Engine::Vector3(0.2f, 1.f, 0.3f)));
        camera = o->AddComponent<Engine::Camera>();
    }
    std::vector<uint8_t> Frame() {
        w.Step(1);
        std::vector<uint8_t> rgba;
        display->ReadPixels(rgba);
        return rgba;
    }
    // Members are destroyed in reverse order, so the world declared below goes first, while the
    // display still exists. Swapping the two would turn that round.
    std::unique_ptr<Engine::Display> display;
    Engine::Testing::World w;
    Engine::Camera* camera = nullptr;
};

TEST_F(ScreenEffectsOnDisplay, TheTurningSkyMovesItsClouds) {
    w.Create("Sky")->AddComponent<Game::SkyboxRotate>();
    const std::vector<uint8_t> before = Frame();
    w.StepPhysics(3000); // a minute: 21 degrees
    const std::vector<uint8_t> after = Frame();
    int moved = 0;
    // The step of 4 compares one byte per RGBA pixel, the red one, where white cloud and blue sky
    // differ strongly. A difference of up to 2 is ignored, and more than 307 of the 3072 pixels
    // must have changed.
    for (size_t i = 0; i < before.size(); i += 4)
        if (std::abs(before[i] - after[i]) > 2) ++moved;
    EXPECT_GT(moved, 64 * 48 / 10);
}

TEST_F(ScreenEffectsOnDisplay, TheCrosshatchFilterDrawsOnTheCameraUntilSwitchedOff) {
    const std::vector<uint8_t> plain = Frame();
    auto* filter = camera->gameObject().AddComponent<Game::PostEffect::PostEffectDrawingCrosshatch>();
    const std::vector<uint8_t> hatched = Frame();
    EXPECT_TRUE(filter->enabled()) << "a display can draw image filters";
    EXPECT_EQ(w.scene().System<Engine::RenderSystem>().stats().filteredCameras, 1);
    int darker = 0;
    // Index i + 2 is the blue byte. The sum is done in int, so adding 60 cannot wrap round at 255.
    for (size_t i = 0; i < plain.size(); i += 4)
        if (hatched[i + 2] + 60 < plain[i + 2]) ++darker;
    EXPECT_GT(darker, 64 * 48 / 5) << "pencil strokes over the blue";
    EXPECT_FLOAT_EQ(filter->material()->GetVector("_ScreenResolution").x, 64.f);

    filter->SetEnabled(false);
    // A pointer taken from material() must not be kept past the moment the filter is switched off.
    EXPECT_EQ(filter->material(), nullptr) << "its material goes with it";
    // The frames can match byte for byte because nothing turns the sky in this test.
    EXPECT_EQ(Frame(), plain);
}

} // namespace
} // namespace SmallEffectsTest
