#pragma once
// A sound playing from a scene object: 2D (spatialBlend 0) or positioned (1) relative to the
// AudioListener, through a mixer group. Playback time runs on real time, also with a silent device.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

class Scene;

enum class AudioRolloffMode { Logarithmic, Linear };
NLOHMANN_JSON_SERIALIZE_ENUM(AudioRolloffMode, {{AudioRolloffMode::Logarithmic, "Logarithmic"},
                                                {AudioRolloffMode::Linear, "Linear"}})

class AudioSource : public Component {
    VANTAGE_COMPONENT("AudioSource")
public:
    // Authored: the clip by asset path, loaded when the source is created.
    std::string clipPath;
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.f;
    float minDistance = 1.f;
    float maxDistance = 500.f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    // 0 is the most important, 256 the least.
    int priority = 128;
    std::string outputAudioMixerGroup;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays on top of the current clip, from this source's position, without touching its state.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    // A temporary 3D source at `position` that destroys its object when the clip ends.
    static AudioSource* PlayClipAtPoint(Scene& scene, std::shared_ptr<AudioClip> clip,
                                        const Vector3& position, float volume = 1.f);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class B> static void Describe(B& t) {
        t.Field("clip", &AudioSource::clipPath);
        t.Field("volume", &AudioSource::volume);
        t.Field("pitch", &AudioSource::pitch);
        t.Field("loop", &AudioSource::loop);
        t.Field("playOnAwake", &AudioSource::playOnAwake);
        t.Field("mute", &AudioSource::mute);
        t.Field("spatialBlend", &AudioSource::spatialBlend);
        t.Field("minDistance", &AudioSource::minDistance);
        t.Field("maxDistance", &AudioSource::maxDistance);
        t.Field("rolloffMode", &AudioSource::rolloffMode);
        t.Field("priority", &AudioSource::priority);
        t.Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
        t.Operation("Play", &AudioSource::Play);
        t.Operation("Stop", &AudioSource::Stop);
        t.Operation("Pause", &AudioSource::Pause);
        t.Operation("UnPause", &AudioSource::UnPause);
    }

private:
    friend class AudioSystem;
    double position_ = 0.0; // in clip sample frames
    bool playing_ = false;
    bool paused_ = false;
    bool destroyWhenDone_ = false;
};

} // namespace Engine
