#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/persist/Resources.h"

namespace Engine {
namespace {

TEST(AudioClip, LengthFollowsSamplesAndRate) {
    auto clip = AudioClip::Create("beep", 11025, 1, 22050);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_EQ(clip->name(), "beep");

    auto stereo = AudioClip::Create("wide", 4, 2, 44100);
    std::vector<float> in = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(stereo->SetData(in, 1), 6u) << "from frame 1 only six values fit";
    std::vector<float> out(8);
    stereo->GetData(out);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 1, 2, 3, 4, 5, 6}));

    EXPECT_THROW(AudioClip::Create("x", 0, 1, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("x", 10, 3, 44100), std::invalid_argument);
}

TEST(AudioClip, GeneratedWavsLoadThroughResources) {
    RegisterAudioTypes();
    for (const char* path : {"audio/footstep.wav", "audio/splash.wav", "audio/explosion.wav",
                             "audio/click.wav", "audio/engine_hum.wav", "audio/music_loop.wav"}) {
        auto clip = Resources::Load<AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_EQ(clip->frequency(), 22050) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        EXPECT_GT(clip->length(), 0.02f) << path;
        EXPECT_LT(clip->length(), 10.f) << path;
        float peak = 0;
        for (float v : clip->data())
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << path << " is silent";
        EXPECT_LE(peak, 1.f) << path;
    }
    EXPECT_EQ(Resources::Load<AudioClip>("audio/click.wav"), Resources::Load<AudioClip>("audio/click.wav"));
}

TEST(AudioClip, ABadFileNamesIt) {
    RegisterAudioTypes();
    try {
        Resources::Load<AudioClip>("audio/mixer.json");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("audio/mixer.json"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Engine
