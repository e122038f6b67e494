#pragma once
// Sample data: 32-bit float, interleaved, in the clip's own rate and channel count (1 or 2); the mixer
// resamples as it plays. WAV files load through Resources::Load<AudioClip>("audio/x.wav") once
// RegisterAudioTypes() has run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Silent samples to fill with SetData. Throws std::invalid_argument for a bad shape.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);
    // Any WAV SDL reads; more than two channels keep the first two. Throws AssetError naming the file.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name);
    // The same from the bytes of a WAV file.
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name);

    const std::string& name() const { return name_; }
    // Sample frames (one value per channel each).
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    // Interleaved values starting at a frame offset; what does not fit is dropped. Returns values copied.
    size_t SetData(std::span<const float> data, int offsetSamples = 0);
    size_t GetData(std::span<float> out, int offsetSamples = 0) const;
    std::span<const float> data() const { return data_; }

private:
    AudioClip(std::string name, int samples, int channels, int frequency);
    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

} // namespace Engine
