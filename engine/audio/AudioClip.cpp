#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <SDL.h>

#include "engine/persist/Resources.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency),
      data_(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    if (samples <= 0 || channels < 1 || channels > 2 || frequency < 1000 || frequency > 192000)
        throw std::invalid_argument("audio clip \"" + name +
                                    "\": needs samples > 0, 1 or 2 channels and a rate of "
                                    "1000 to 192000 Hz");
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), samples, channels, frequency));
}

size_t AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    size_t start = static_cast<size_t>(std::clamp(offsetSamples, 0, samples_)) * channels_;
    size_t n = std::min(data.size(), data_.size() - start);
    std::copy_n(data.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(start));
    return n;
}

size_t AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    size_t start = static_cast<size_t>(std::clamp(offsetSamples, 0, samples_)) * channels_;
    size_t n = std::min(out.size(), data_.size() - start);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), n, out.begin());
    return n;
}

namespace {

// Reads a whole WAV from SDL's reader (which it closes) into float samples.
std::shared_ptr<AudioClip> ReadWav(SDL_RWops* from, std::string name) {
    if (!from) throw AssetError(name, name + ": cannot read the sound: " + SDL_GetError());
    SDL_AudioSpec wavFormat{};
    Uint8* raw = nullptr;
    Uint32 rawLength = 0;
    if (!SDL_LoadWAV_RW(from, 1, &wavFormat, &raw, &rawLength))
        throw AssetError(name, name + ": cannot read the sound: " + SDL_GetError());
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
    if (rawLength == 0) throw AssetError(name, name + ": the sound holds no samples");

    const int channels = std::min<int>(wavFormat.channels, 2);
    SDL_AudioCVT cvt;
    // Same rate and channels; only the sample format changes (channels beyond two are mixed by SDL).
    int needed = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                                   static_cast<Uint8>(channels), wavFormat.freq);
    if (needed < 0) throw AssetError(name, name + ": unsupported sound format: " + SDL_GetError());
    std::vector<Uint8> buffer(static_cast<size_t>(rawLength) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), raw, rawLength);
    size_t bytes = rawLength;
    if (needed > 0) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(rawLength);
        if (SDL_ConvertAudio(&cvt) < 0)
            throw AssetError(name, name + ": cannot convert the sound: " + SDL_GetError());
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    const int frames = static_cast<int>(bytes / sizeof(float) / static_cast<size_t>(channels));
    if (frames <= 0) throw AssetError(name, name + ": the sound holds no samples");
    std::shared_ptr<AudioClip> clip;
    try {
        clip = AudioClip::Create(name, frames, channels, wavFormat.freq);
    } catch (const std::invalid_argument& e) {
        throw AssetError(name, name + ": " + e.what());
    }
    clip->SetData({reinterpret_cast<const float*>(buffer.data()), static_cast<size_t>(frames) * channels});
    return clip;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
    return ReadWav(SDL_RWFromFile(file.string().c_str(), "rb"), std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
    return ReadWav(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), std::move(name));
}

} // namespace Engine
