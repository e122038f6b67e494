/*
 * Measures the gain the mix gives a source. Most tests place a source with a constant clip in a
 * fresh AudioWorld, render a short block and read the samples: the value heard divided by the
 * clip's value is the gain from volume, mixer groups, distance and pan. Others work on the mixer
 * without a scene, for its exposed parameters and for the errors it raises on bad data.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioWorld.h"
#include "engine/persist/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Testing::AudioWorld;
using Testing::ConstantClip;

// The clip holds 0.5, so full gain reads 0.5. A level in dB becomes a factor of 10^(dB/20):
// -6.0206 gives 0.5 and a mix of 0.25, while +6.0206 gives 2 and a mix of 1. A parent group's
// level also reaches its children, which is why MasterVolume changes a source in GameSounds.
TEST(AudioMix, VolumeMuteAndMixerDecibelsScaleTheOutput) {
    struct Case {
        const char* what;
        float volume;
        bool mute;
        const char* group;
        const char* parameter;
        float dB;
        float expected;
    } cases[] = {
        {"full", 1.f, false, "", nullptr, 0.f, 0.5f},
        {"half volume", 0.5f, false, "", nullptr, 0.f, 0.25f},
        {"muted", 1.f, true, "", nullptr, 0.f, 0.f},
        {"group -6 dB", 1.f, false, "Sounds", "SoundsVolume", -6.0206f, 0.25f},
        {"group silent", 1.f, false, "Sounds", "SoundsVolume", -80.f, 0.f},
        {"master reaches children", 1.f, false, "GameSounds", "MasterVolume", -6.0206f, 0.25f},
        {"other group untouched", 1.f, false, "Sounds", "MusicVolume", -80.f, 0.5f},
        {"+6 dB", 1.f, false, "Music", "MusicVolume", 6.0206f, 1.f},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the mixer level set by one case out of the next.
        AudioWorld w;
        auto* s = w.Source(ConstantClip(0.5f));
        s->volume = c.volume;
        s->mute = c.mute;
        s->outputAudioMixerGroup = c.group;
        if (c.parameter) {
            ASSERT_TRUE(w.audio().mixer().SetFloat(c.parameter, c.dB)) << c.what;
        }
        auto mix = w.Render();
        EXPECT_NEAR(mix[0], c.expected, 1e-4f) << c.what;
        EXPECT_NEAR(mix[1], c.expected, 1e-4f) << c.what;
        // Samples are interleaved left and right, so this is the left one of the last of the 256
        // frames: the gain holds through the whole block.
        EXPECT_NEAR(mix[255 * 2], c.expected, 1e-4f) << c.what;
    }
}

TEST(AudioMix, MutedSourcesStillAdvance) {
    AudioWorld w;
    auto* s = w.Source(ConstantClip(0.5f, 0.1f));
    s->mute = true;
    // 44100 / 20 is 2205 frames, or 0.05 s of output, half of the 0.1 s clip.
    w.Render(44100 / 20);
    EXPECT_NEAR(s->time(), 0.05f, 1e-4f);
}

TEST(AudioMix, ExposedParametersReadBackAndUnknownOnesAreRefused) {
    AudioMixer m = AudioMixer::Load("audio/mixer.json");
    float dB = 1.f;
    EXPECT_TRUE(m.GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, 0.f);
    // A level below the floor is accepted but held at -80 dB, and at that floor the group's gain
    // is exactly 0, not the 0.0001 the formula would give.
    EXPECT_TRUE(m.SetFloat("MusicVolume", -200.f));
    m.GetFloat("MusicVolume", dB);
    EXPECT_EQ(dB, -80.f);
    EXPECT_EQ(m.GroupGain(m.FindGroup("Music")), 0.f);
    EXPECT_FALSE(m.SetFloat("Nope", 0.f));
    EXPECT_FALSE(m.GetFloat("Nope", dB));
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(-20.f), 0.1f);
}

TEST(AudioMix, BadMixerDataNamesTheFileAndEntry) {
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"groups": []})", "\"groups\""},
        {R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Nowhere"}]})",
         "groups[1] \"Music\": unknown parent"},
        {R"({"groups": [{"name": "Master"}, {"name": "Master", "parent": "Master"}]})",
         "groups[1]: the group \"Master\" is named twice"},
        {R"({"groups": [{"name": "Master"}], "exposed": {"V": "Music"}})", "exposed \"V\""},
    };
    for (const Case& c : cases) {
        try {
            // Bad mixer data throws, so the failure on the next line is reached when FromJson
            // accepts the case.
            AudioMixer::FromJson(nlohmann::json::parse(c.json), "audio/test-mixer.json");
            ADD_FAILURE() << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("audio/test-mixer.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

// Logarithmic gain is minDistance / distance: 1 / 2 = 0.5 and 1 / 10 = 0.1, held at 1 inside
// minDistance and at 1 / 20 = 0.05 from maxDistance on. Linear gain runs from 1 at minDistance to
// 0 at maxDistance: at 10.5 it is (20 - 10.5) / 19 = 0.5.
TEST(AudioMix, DistanceFallsOffByTheRolloffMode) {
    struct Case {
        AudioRolloffMode mode;
        float distance, expected;
    } cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1.f},   {AudioRolloffMode::Logarithmic, 1.f, 1.f},
        {AudioRolloffMode::Logarithmic, 2.f, 0.5f},   {AudioRolloffMode::Logarithmic, 10.f, 0.1f},
        {AudioRolloffMode::Logarithmic, 50.f, 0.05f}, // held beyond maxDistance 20
        {AudioRolloffMode::Linear, 1.f, 1.f},         {AudioRolloffMode::Linear, 10.5f, 0.5f},
        {AudioRolloffMode::Linear, 25.f, 0.f},
    };
    for (const Case& c : cases) {
        AudioWorld w;
        SceneObject* ears = w.scene().CreateObject("Camera");
        ears->AddComponent<AudioListener>();
        // The listener stands off the origin, so a distance measured from the origin would give
        // other gains.
        ears->transform().SetPosition(Vector3(5, 0, 0));
        // Straight ahead of the listener, so no pan.
        auto* s = w.Source(ConstantClip(1.f), Vector3(5, 0, c.distance));
        s->spatialBlend = 1.f;
        s->minDistance = 1.f;
        s->maxDistance = 20.f;
        s->rolloffMode = c.mode;
        auto mix = w.Render(8);
        EXPECT_NEAR(mix[0], c.expected, 1e-4f) << c.distance;
        EXPECT_NEAR(mix[1], c.expected, 1e-4f) << c.distance;
    }
}

TEST(AudioMix, PanFollowsTheListenersOrientationAndBlendMixesIn2D) {
    AudioWorld w;
    SceneObject* ears = w.scene().CreateObject("Camera");
    ears->AddComponent<AudioListener>();
    auto* s = w.Source(ConstantClip(1.f), Vector3(1, 0, 0)); // on the listener's right
    s->spatialBlend = 1.f;
    auto mix = w.Render(4);
    EXPECT_NEAR(mix[0], 0.f, 1e-5f);
    EXPECT_NEAR(mix[1], 1.f, 1e-5f);

    ears->transform().SetEulerAngles(Vector3(0, 180, 0)); // turned round: now on the left
    mix = w.Render(4);
    EXPECT_NEAR(mix[0], 1.f, 1e-5f);
    EXPECT_NEAR(mix[1], 0.f, 1e-5f);

    // The listener still faces backwards, so -4 on X lies to its right.
    s->transform().SetPosition(Vector3(-4, 0, 0));
    s->spatialBlend = 0.5f;
    mix = w.Render(4);
    // Half 2D (1) and half 3D (1/4 at distance 4): 0.625 overall, panned half way to the right.
    EXPECT_NEAR(mix[0], 0.625f * 0.5f, 1e-4f);
    // The blend is 0.5 * 1 + 0.5 * 0.25 = 0.625. Half a pan to the right leaves the right side
    // whole and halves the left to 0.3125.
    EXPECT_NEAR(mix[1], 0.625f, 1e-4f);
}

TEST(AudioMix, ResamplesClipsOfOtherRatesAndKeepsStereo) {
    AudioWorld w;
    // Four stereo frames: the left side climbs 0, 0.4, 0.8, 0.8 and the right side stays at 1. At
    // 22050 Hz one output frame moves half a clip frame, so the left reads 0, 0.2, 0.4, 0.6. A
    // right side still at 1 shows that the channels are not blended into each other.
    auto clip = AudioClip::Create("ramp", 4, 2, 22050);
    std::vector<float> data = {0.f, 1.f, 0.4f, 1.f, 0.8f, 1.f, 0.8f, 1.f};
    clip->SetData(data);
    w.Source(clip);
    auto mix = w.Render(4);
    // Half the output rate: every other output frame falls half way between two clip frames.
    EXPECT_NEAR(mix[0], 0.f, 1e-5f);
    EXPECT_NEAR(mix[2], 0.2f, 1e-5f);
    EXPECT_NEAR(mix[4], 0.4f, 1e-5f);
    EXPECT_NEAR(mix[6], 0.6f, 1e-5f);
    EXPECT_NEAR(mix[1], 1.f, 1e-5f);
}

} // namespace
} // namespace Engine
