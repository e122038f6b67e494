#pragma once
// The scene's sound: mixes every playing source on the main thread and keeps about 75 ms queued on
// the SDL device. Without a device (headless, no sound card, or UseNullDevice()) playback still
// advances with real time, so isPlaying and time behave the same; opening failing logs one warning.
//
// The runtime needs nothing beyond the usual system phases: FrameUpdate mixes (it runs late, after
// the camera and listener moved this frame).
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Engine {

class AudioSource;
class AudioListener;
class AudioClip;

class AudioSystem : public SceneSystem {
public:
    static constexpr int kRate = AudioDevice::kRate;
    static constexpr int kQueueFrames = kRate * 75 / 1000;
    static constexpr int kChunkFrames = 1024;
    static constexpr int kMaxOneShots = 64;

    explicit AudioSystem(Scene& scene);
    ~AudioSystem() override;

    int Order() const override { return 1000; }
    void FrameUpdate(float dt) override;

    // Drops the device (if open) and stays silent; for tests and headless runs.
    void UseNullDevice();
    bool hasDevice() const { return device_ != nullptr; }

    AudioMixer& mixer() { return mixer_; }

    // Renders `frames` interleaved stereo frames into `out` (overwritten) and advances playback;
    // null `out` only advances. What the device path calls; tests call it to hear the mix.
    void Mix(float* out, int frames);

    // Registration, from the components' enable hooks.
    void AddSource(AudioSource& s);
    void RemoveSource(AudioSource& s);
    void AddListener(AudioListener& l);
    void RemoveListener(AudioListener& l);
    void PlayOneShot(AudioSource& from, std::shared_ptr<AudioClip> clip, float volumeScale);
    void StopOneShots(const AudioSource& from);
    int playingOneShots() const { return static_cast<int>(oneShots_.size()); }

private:
    struct OneShot {
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        double position;
        float volume;
    };
    struct Gains {
        float left, right;
    };
    void OpenDevice();
    void MixChunk(float* out, int frames);
    Gains GainsOf(const AudioSource& s, float volume) const;
    void FinishPlayback();

    Scene& scene_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    bool triedDevice_ = false;
    double pendingFrames_ = 0.0; // null device: real time not yet turned into frames
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<OneShot> oneShots_;
    std::vector<float> chunk_;
};

} // namespace Engine
