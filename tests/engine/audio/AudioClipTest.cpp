/*
 * Checks audio clips made from raw samples, loaded as resources and decoded from WAV bytes in
 * memory. Wrong arguments to Create throw std::invalid_argument, while unusable file content is an
 * AssetError naming the file. Tests that load by path register the audio types first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/persist/Resources.h"

namespace Engine {
namespace {

TEST(AudioClip, LengthFollowsSamplesAndRate) {
    // samples() counts frames, not values: 11025 of them at 22050 per second last 0.5 s.
    auto clip = AudioClip::Create("beep", 11025, 1, 22050);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_EQ(clip->name(), "beep");

    auto stereo = AudioClip::Create("wide", 4, 2, 44100);
    std::vector<float> in = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Four stereo frames hold 8 values. The offset is in frames, so starting at 1 skips two
    // values, which stay 0; six of the ten fit and the rest are dropped.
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
        // The absolute value matters, since a wave may reach its peak on the negative side.
        for (float v : clip->data())
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << path << " is silent";
        EXPECT_LE(peak, 1.f) << path;
    }
    // Compares the pointers, not the samples: both loads of one path must yield the same clip.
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

// A PCM WAV in memory: format 1, the given shape, `frames` frames of 16-bit samples.
std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate, uint32_t frames) {
    std::vector<uint8_t> out;
    // WAV numbers are little-endian, lowest byte first: 22050, or 0x5622, becomes 22 56 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const uint32_t bytes = frames * channels * 2;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + bytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(bytes);
    // 0xC000 is -16384 as a signed sample and 0x4000 is 16384, or -0.5 and 0.5 of full scale. In
    // stereo the left channel is thus all -0.5 and the right all 0.5.
    for (uint32_t i = 0; i < frames * channels; ++i) u16(i % 2 ? 0x4000 : 0xC000);
    return out;
}

TEST(AudioClip, WavBytesReadLikeAFileAndBadOnesAreAssetErrorsNamingIt) {
    auto stereo = AudioClip::FromWav(Wav(2, 22050, 8), "audio/two.wav");
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->samples(), 8);
    EXPECT_FLOAT_EQ(stereo->data()[0], -0.5f);
    EXPECT_FLOAT_EQ(stereo->data()[1], 0.5f);

    std::vector<uint8_t> truncated = Wav(1, 22050, 8);
    // The header alone takes 44 bytes, so 30 end inside the format chunk.
    truncated.resize(30);
    // A data chunk claiming 2.6 GB in a file of a few bytes once had SDL allocate all of it.
    std::vector<uint8_t> claims = Wav(1, 8000, 8);
    // Bytes 40 to 43 are the size of the data chunk, lowest first, which now reads 0xA0000040;
    // only 16 bytes of samples follow.
    claims[40] = 0x40, claims[41] = 0, claims[42] = 0, claims[43] = 0xa0;
    // Skipping 8 bytes drops the RIFF tag and its size, so the data starts at WAVE.
    const std::vector<uint8_t> claimsWithoutRiff(claims.begin() + 8, claims.end()); // SDL reads these too
    // A rate the mixer cannot play was refused with another kind of error than every other bad file.
    const std::vector<uint8_t> bad[] = {Wav(1, 100, 8), Wav(1, 400000, 8), Wav(1, 22050, 0), truncated, claims,
                                        claimsWithoutRiff, {}};
    // Besides the damaged headers this covers rates of 100 and 400000, a file without frames and
    // an empty buffer.
    for (const auto& bytes : bad) {
        try {
            AudioClip::FromWav(bytes, "audio/bad.wav");
            ADD_FAILURE() << bytes.size() << " bytes loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("audio/bad.wav"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace Engine
