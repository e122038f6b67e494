#pragma once
// The SDL output device, fed from the main thread with SDL_QueueAudio (no callback thread of ours).
#include <memory>
#include <string>

#include <SDL.h>

namespace Engine {

class AudioDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Null (with the reason in `error`) when SDL audio cannot start or no device opens.
    static std::unique_ptr<AudioDevice> Open(std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Stereo frames waiting to be played.
    int queuedFrames() const;
    void Queue(const float* interleaved, int frames);

private:
    explicit AudioDevice(SDL_AudioDeviceID id) : id_(id) {}
    SDL_AudioDeviceID id_;
};

} // namespace Engine
