/*
 * Opens the default SDL output for float stereo and passes mixed frames to its queue. Open pairs
 * the audio subsystem with the device, and the destructor releases both in reverse order.
 */
#include "engine/audio/AudioDevice.h"

namespace Engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    // The null callback left by the zeroed spec selects queueing, and allowing no changes keeps
    // our format whatever the hardware uses.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0); // SDL converts if it must
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::queuedFrames() const {
    // SDL counts bytes: a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    return static_cast<int>(SDL_GetQueuedAudioSize(id_) / (sizeof(float) * kChannels));
}

void AudioDevice::Queue(const float* interleaved, int frames) {
    if (frames > 0) SDL_QueueAudio(id_, interleaved, static_cast<Uint32>(frames * sizeof(float) * kChannels));
}

} // namespace Engine
