/*
 * Follows sources through time: playing, looping, pausing, pitch, activation, one-shots and clips
 * played at a point. The tests mostly move the world on in steps of 0.02 s and compare a source's
 * time and state with the sum of those steps, so the expected values depend on the default step
 * length in AudioWorld.
 */
#include <gtest/gtest.h>

#include "AudioWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Testing::AudioWorld;
using Testing::ConstantClip;

TEST(AudioPlayback, ASourceAdvancesAndStopsAtTheEndUnlessLooping) {
    AudioWorld w;
    auto* once = w.Source(ConstantClip(0.1f, 0.5f));
    auto* looped = w.Source(ConstantClip(0.1f, 0.5f));
    looped->loop = true;
    w.Step(10);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.2f, 1e-3f);
    // At 0.6 s the single source has passed its 0.5 s end and is back at 0, while the looped one
    // has wrapped to 0.6 - 0.5 = 0.1 s.
    w.Step(20); // 0.6 s in
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.f);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 0.1f, 1e-3f);
}

TEST(AudioPlayback, PauseHoldsTimeAndPitchScalesIt) {
    AudioWorld w;
    auto* s = w.Source(ConstantClip(0.1f, 2.f, 1, 22050));
    w.Step(5);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    w.Step(5);
    EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
    s->UnPause();
    s->pitch = 2.f;
    // 0.1 s played before the pause plus 0.1 s at double pitch makes 0.3 s; the 0.1 s spent paused
    // adds nothing.
    w.Step(5);
    EXPECT_NEAR(s->time(), 0.3f, 1e-3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
}

TEST(AudioPlayback, PlayOnAwakeAndDisablingStops) {
    AudioWorld w;
    SceneObject* o = w.scene().CreateObject("Radio");
    // Inactive while it is set up, so that clip and loop are in place when activation starts the
    // source.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = ConstantClip(0.1f);
    s->loop = true;
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake";
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("disabled", LogLevel::Warning));
}

TEST(AudioPlayback, OneShotsPlayOverTheSourceAndEnd) {
    AudioWorld w;
    auto* s = w.Source(nullptr, Vector3(0.f), false);
    s->PlayOneShot(ConstantClip(0.2f, 0.1f), 0.5f);
    s->PlayOneShot(ConstantClip(0.2f, 0.3f), 1.f);
    EXPECT_EQ(w.audio().playingOneShots(), 2);
    EXPECT_FALSE(s->isPlaying()) << "a one-shot leaves the source's own state alone";
    auto mix = w.Render(64);
    EXPECT_NEAR(mix[0], 0.2f * 0.5f + 0.2f, 1e-5f);
    // Past the end of the 0.1 s clip but not of the 0.3 s one; the next ten steps pass that too.
    w.Step(10); // 0.2 s
    EXPECT_EQ(w.audio().playingOneShots(), 1);
    w.Step(10);
    EXPECT_EQ(w.audio().playingOneShots(), 0);
}

TEST(AudioPlayback, PlayClipAtPointCleansUpAfterItself) {
    AudioWorld w;
    auto* s = AudioSource::PlayClipAtPoint(w.scene(), ConstantClip(0.3f, 0.1f), Vector3(3, 0, 0), 0.8f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->transform().position(), Vector3(3, 0, 0));
    EXPECT_NE(w.scene().Find("One shot audio"), nullptr);
    w.Step(3);
    EXPECT_NE(w.scene().Find("One shot audio"), nullptr);
    // Eight steps make 0.16 s, past the 0.1 s clip, and by then the object made for it is gone
    // from the scene.
    w.Step(5);
    EXPECT_EQ(w.scene().Find("One shot audio"), nullptr);
    auto mix = w.Render(16);
    EXPECT_EQ(mix[0], 0.f) << "a destroyed source is no longer mixed";
}

} // namespace
} // namespace Engine
