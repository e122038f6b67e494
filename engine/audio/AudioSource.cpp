/*
 * Holds the playback state of one sound; the mixing itself happens in AudioSystem, which reads and
 * advances position_ and clears playing_ at the end. A source is registered there while enabled,
 * and Play, Pause and Stop just change the flags that the next mix looks at.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

void AudioSource::OnCreate() {
    // A clip assigned from code wins over the authored path. If loading fails the source stays
    // without a clip, and Play does nothing.
    if (clip || clipPath.empty()) return;
    try {
        clip = Resources::Load<AudioClip>(clipPath);
    } catch (const std::exception& e) {
        Log::Error(std::string("AudioSource: ") + e.what(), gameObject().name());
    }
}

void AudioSource::OnEnable() {
    scene().System<AudioSystem>().AddSource(*this);
    // Runs on each enable, so a source that is disabled and enabled again starts over.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* s = scene().FindSystem<AudioSystem>()) {
        // The system keeps raw pointers to sources, so this one must be taken off its list before
        // it goes away.
        s->StopOneShots(*this);
        s->RemoveSource(*this);
    }
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source", gameObject().name());
        return;
    }
    // Playing again restarts from the beginning, also after Pause; UnPause is what continues.
    position_ = 0.0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    scene().System<AudioSystem>().PlayOneShot(*this, std::move(oneShot), volumeScale);
}

float AudioSource::time() const {
    // Frame 66150 of a 44100 Hz clip is 1.5 seconds.
    return clip ? static_cast<float>(position_ / clip->frequency()) : 0.f;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    position_ = std::clamp(static_cast<double>(seconds) * clip->frequency(), 0.0, double(clip->samples()));
}

AudioSource* AudioSource::PlayClipAtPoint(Scene& scene, std::shared_ptr<AudioClip> clip,
                                          const Vector3& position, float volume) {
    if (!clip) return nullptr;
    SceneObject* o = scene.CreateObject("One shot audio");
    o->transform().SetPosition(position);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    s->spatialBlend = 1.f;
    s->volume = volume;
    // AudioSystem destroys the object once playing_ drops, so the returned pointer must not be
    // kept beyond the sound. A paused source still has playing_ set and stays.
    s->destroyWhenDone_ = true;
    s->Play();
    return s;
}

} // namespace Engine
