/*
 * Mixes the scene's sources and one-shots into stereo frames and feeds the device. FrameUpdate
 * decides how many frames are due, from the device's queue or from elapsed real time, and calls
 * Mix. Mix gets each voice's left and right gain from GainsOf, lets PlayVoice render and advance
 * it, and retires what has ended. Sources and listeners are held as raw pointers, so they must be
 * removed before they die.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
constexpr const char* kMixerAsset = "audio/mixer.json";

// A missing asset quietly means the default groups; one that fails to load is logged and also
// replaced by them, so sound keeps working.
AudioMixer LoadMixer() {
    if (!Resources::Exists(kMixerAsset)) return AudioMixer::Default();
    try {
        return AudioMixer::Load(kMixerAsset);
    } catch (const std::exception& e) {
        Log::Error(e.what(), "Audio");
        return AudioMixer::Default();
    }
}

float Attenuation(const AudioSource& s, float distance) {
    const float minD = std::max(s.minDistance, 1e-3f);
    const float maxD = std::max(s.maxDistance, minD);
    if (distance <= minD) return 1.f;
    if (s.rolloffMode == AudioRolloffMode::Linear)
        return distance >= maxD ? 0.f : 1.f - (distance - minD) / (maxD - minD);
    // Inverse distance, held at its value from the far end on.
    return minD / std::min(distance, maxD);
}
} // namespace

AudioSystem::AudioSystem(Scene& scene) : scene_(scene), mixer_(LoadMixer()) {
    chunk_.resize(static_cast<size_t>(kChunkFrames) * AudioDevice::kChannels);
    oneShots_.reserve(kMaxOneShots);
    sources_.reserve(64);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::UseNullDevice() {
    device_.reset();
    // Counts as an attempt, so FrameUpdate will not open a device later.
    triedDevice_ = true;
}

void AudioSystem::OpenDevice() {
    triedDevice_ = true;
    std::string error;
    device_ = AudioDevice::Open(error);
    if (!device_) Log::Warning("no audio device (" + error + "); playing silently", "Audio");
}

void AudioSystem::AddSource(AudioSource& s) {
    // A source listed twice would be advanced twice per mix and play too fast.
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioSystem::RemoveSource(AudioSource& s) {
    std::erase(sources_, &s);
}

void AudioSystem::AddListener(AudioListener& l) {
    if (std::find(listeners_.begin(), listeners_.end(), &l) != listeners_.end()) return;
    listeners_.push_back(&l);
    // Warns as the count goes from one to two, not again for a third.
    if (listeners_.size() == 2)
        Log::Warning("more than one AudioListener in the scene; the first one is used",
                     l.gameObject().name());
}

void AudioSystem::RemoveListener(AudioListener& l) {
    std::erase(listeners_, &l);
}

void AudioSystem::PlayOneShot(AudioSource& from, std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (oneShots_.size() >= kMaxOneShots) {
        // The oldest gives way; a burst of impacts must not grow the list.
        oneShots_.erase(oneShots_.begin());
    }
    oneShots_.push_back({Ref<AudioSource>(&from), std::move(clip), 0.0, volumeScale});
}

void AudioSystem::StopOneShots(const AudioSource& from) {
    // Also drops one-shots whose source no longer exists.
    std::erase_if(oneShots_, [&from](const OneShot& o) { return o.source.get() == &from || !o.source; });
}

// Muting zeroes the gain but playback still advances, so unmuting resumes in step.
AudioSystem::Gains AudioSystem::GainsOf(const AudioSource& s, float volume) const {
    float g = s.mute ? 0.f : volume * mixer_.GroupGain(mixer_.FindGroup(s.outputAudioMixerGroup));
    const float blend = Math::Clamp01(s.spatialBlend);
    if (blend <= 0.f || g == 0.f) return {g, g};
    Vector3 listenerAt(0.f), right = Math::Right;
    if (!listeners_.empty()) {
        const Transform& t = listeners_.front()->transform();
        listenerAt = t.position();
        right = t.right();
    }
    const Vector3 rel = s.transform().position() - listenerAt;
    const float distance = Math::Magnitude(rel);
    // Cosine of the angle to the listener's right, scaled by the blend: 1 is fully right, -1 fully
    // left, 0 ahead or behind. A source at the listener has no direction and is centred, which
    // also avoids dividing by zero.
    const float pan = distance > 1e-4f ? Math::Dot(rel / distance, right) * blend : 0.f;
    // Fades between flat and distance-based volume: blend 0.5 with attenuation 0.25 gives 0.5 +
    // 0.125 = 0.625. Pan then only lowers the far side; at pan 0.5 left gets half and right the
    // full gain.
    g *= 1.f - blend + blend * Attenuation(s, distance);
    return {g * std::min(1.f, 1.f - pan), g * std::min(1.f, 1.f + pan)};
}

void AudioSystem::Mix(float* out, int frames) {
    if (frames <= 0) return;
    if (out) std::fill_n(out, static_cast<size_t>(frames) * AudioDevice::kChannels, 0.f);
    for (AudioSource* s : sources_) {
        if (!s->isPlaying()) continue;
        // The clip is a public field and can be cleared while playing.
        if (!s->clip) {
            s->playing_ = false;
            continue;
        }
        const AudioClip& clip = *s->clip;
        Gains g = GainsOf(*s, s->volume);
        // The rate is in clip frames per output frame: a 22050 Hz clip at pitch 1 advances 0.5.
        // Negative pitch counts as 0.
        VoiceParams p{g.left, g.right, std::max(0.f, s->pitch) * clip.frequency() / double(kRate), s->loop};
        if (!PlayVoice(clip, s->position_, p, out, frames)) {
            s->playing_ = false;
            s->position_ = 0.0;
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        OneShot& o = oneShots_[i];
        AudioSource* s = o.source.get();
        bool alive = false;
        // The source's own playing and paused flags are not consulted, so one-shots carry on
        // through its Pause and Stop.
        if (s && !s->destroying()) {
            Gains g = GainsOf(*s, s->volume * o.volume);
            VoiceParams p{g.left, g.right, std::max(0.f, s->pitch) * o.clip->frequency() / double(kRate),
                          false};
            alive = PlayVoice(*o.clip, o.position, p, out, frames);
        }
        if (alive) {
            ++i;
        } else {
            // The last entry fills the gap and i stays put, so the moved one-shot is still mixed
            // in this call.
            oneShots_[i] = std::move(oneShots_.back());
            oneShots_.pop_back();
        }
    }
    FinishPlayback();
}

// Tests playing_ rather than isPlaying() so that a paused temporary source survives. The
// destroying() test avoids a second request when Mix runs several times in a frame.
void AudioSystem::FinishPlayback() {
    for (AudioSource* s : sources_)
        if (s->destroyWhenDone_ && !s->playing_ && !s->gameObject().destroying())
            scene_.Destroy(&s->gameObject());
}

void AudioSystem::FrameUpdate(float) {
    if (!triedDevice_) OpenDevice();
    if (!device_) {
        // Sound runs on real time: pausing the game (time scale 0) does not stop the music.
        pendingFrames_ += static_cast<double>(scene_.clock().unscaledDeltaTime()) * kRate;
        // Whole frames are played and the fraction is carried over: 1/144 s is 306.25 frames, so
        // 306 run now and 0.25 waits. Dropping it would make silent playback lag behind real time.
        const int frames = static_cast<int>(pendingFrames_);
        pendingFrames_ -= frames;
        Mix(nullptr, frames);
        return;
    }
    // Tops the queue up to 3307 frames. With 1000 still queued, 2307 are mixed as chunks of 1024,
    // 1024 and 259; a full queue mixes nothing. Source positions therefore run ahead of what is
    // heard by up to the queued amount.
    int need = kQueueFrames - device_->queuedFrames();
    while (need > 0) {
        const int n = std::min(need, kChunkFrames);
        Mix(chunk_.data(), n);
        // Overlapping voices and gains above 0 dB can exceed full scale, so the finished chunk is
        // limited before it is queued.
        for (float& v : std::span(chunk_.data(), static_cast<size_t>(n) * AudioDevice::kChannels))
            v = std::clamp(v, -1.f, 1.f);
        device_->Queue(chunk_.data(), n);
        need -= n;
    }
}

} // namespace Engine
